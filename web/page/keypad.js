// The thirty keys of the key pad: the core's key name, the place and width
// in pixels of the desktop window, the caption or glyph, the caption's
// height in pixels when it is blue and bold (0 for the window's own font),
// the hint and the accessible name.

export const keyheight = 25;

export const keypad = [
    ['memoryclear', 16, 18, 30, 'MC', 13, 'clear memory', 'clear memory'],
    ['7', 56, 18, 30, '7', 0, '', '7'],
    ['8', 96, 18, 30, '8', 0, '', '8'],
    ['9', 136, 18, 30, '9', 0, '', '9'],
    ['dividedby', 176, 18, 30, '/', 13, '', 'divided by'],
    ['squareroot', 216, 18, 30, { glyph: 'squareroot.svg' }, 8, 'key @', 'square root'],
    ['dmtoeuro', 256, 18, 95, 'DM => EURO', 13, '', 'DM to euro'],
    ['memoryrecall', 16, 58, 30, 'MR', 13, 'read memory', 'memory recall'],
    ['4', 56, 58, 30, '4', 0, '', '4'],
    ['5', 96, 58, 30, '5', 0, '', '5'],
    ['6', 136, 58, 30, '6', 0, '', '6'],
    ['times', 176, 58, 30, '*', 21, '', 'times'],
    ['percent', 216, 58, 30, '%', 13, '', 'percent'],
    ['eurotodm', 256, 58, 95, 'EURO => DM', 13, '', 'euro to DM'],
    ['memorystore', 16, 98, 30, 'MS', 13, 'store in memory', 'store in memory'],
    ['1', 56, 98, 30, '1', 0, '', '1'],
    ['2', 96, 98, 30, '2', 0, '', '2'],
    ['3', 136, 98, 30, '3', 0, '', '3'],
    ['minus', 176, 98, 30, '-', 27, '', 'minus'],
    ['clear', 216, 98, 30, 'CL', 13, 'clear', 'clear'],
    ['backspace', 256, 98, 25, { glyph: 'backspace.svg', bottom: true }, 0, '', 'backspace'],
    ['equals', 291, 98, 60, '=', 27, '', 'equals'],
    ['memoryadd', 16, 138, 30, 'M+', 13, 'add to memory', 'add to memory'],
    ['0', 56, 138, 30, '0', 0, '', '0'],
    ['separator', 96, 138, 30, ',', 0, '', 'decimal separator'],
    ['changesign', 136, 138, 30, '+/-', 0, '', 'change sign'],
    ['plus', 176, 138, 30, '+', 21, '', 'plus'],
    ['clearentry', 216, 138, 30, 'CE', 13, 'clear entry', 'clear entry'],
    ['roundcents', 256, 138, 50, '..x,xx', 13, 'round', 'round to cents'],
    ['roundwhole', 311, 138, 40, '..x', 13, 'round', 'round to whole number'],
].map(([key, left, top, width, face, blue, hint, name]) => ({ key, left, top, width, face, blue, hint, name }));
