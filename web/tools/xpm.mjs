// An XPM picture as SVG, one path of pixel-sized squares per colour, so that
// the browser draws it sharp at any scale.

export function xpmtosvg(text, transparent) {
    const rows = [...text.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
    const [width, height, ncolours, perpixel] = rows[0].trim().split(/\s+/).map(Number);
    const colours = new Map();
    for (const row of rows.slice(1, 1 + ncolours)) {
        const code = row.slice(0, perpixel);
        const colour = row.slice(perpixel).trim().split(/\s+/)[1];
        if (colour.toLowerCase() !== 'none' && !transparent.includes(colour.toUpperCase()))
            colours.set(code, colour);
    }
    const paths = new Map();
    rows.slice(1 + ncolours, 1 + ncolours + height).forEach((row, y) => {
        for (let x = 0; x < width;) {
            const code = row.slice(x * perpixel, (x + 1) * perpixel);
            let run = 1;
            while (x + run < width && row.slice((x + run) * perpixel, (x + run + 1) * perpixel) === code)
                ++run;
            if (colours.has(code))
                paths.set(code, (paths.get(code) ?? '') + `M${x} ${y}h${run}v1h-${run}z`);
            x += run;
        }
    });
    const body = [...paths].map(([code, d]) => `<path fill="${colours.get(code)}" d="${d}"/>`).join('');
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
           `viewBox="0 0 ${width} ${height}" shape-rendering="crispEdges">${body}</svg>\n`;
}
