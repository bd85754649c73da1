<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>kalvex: cannot write to standard output
</source>
        <translation>kalvex: cannot write to standard output
</translation>
    </message>
    <message>
        <source>kalvex: unknown option &apos;%1&apos;
</source>
        <translation>kalvex: unknown option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>kalvex: there is no tape to export at %1</source>
        <translation>kalvex: there is no tape to export at %1</translation>
    </message>
    <message>
        <source>kalvex: cannot write %1: %2</source>
        <translation>kalvex: cannot write %1: %2</translation>
    </message>
    <message>
        <source>kalvex: --currency needs a currency code, such as ATS or BGN
</source>
        <translation>kalvex: --currency needs a currency code, such as ATS or BGN
</translation>
    </message>
    <message>
        <source>kalvex: &apos;%1&apos; is not a currency Kalvex converts; &apos;kalvex --help&apos; lists the codes
</source>
        <translation>kalvex: &apos;%1&apos; is not a currency Kalvex converts; &apos;kalvex --help&apos; lists the codes
</translation>
    </message>
    <message>
        <source>Usage: kalvex [--help | --version | --currency CODE | --export-tape FILE]
A pocket calculator for Deutsche Mark and euro (1 euro = 1.95583 DM).

  --help              print this help and exit
  --version           print the version and exit
  --currency CODE     convert between the euro and the currency of that
                      code (ATS, BEF, BGN, CYP, DEM, EEK, ESP, FIM, FRF,
                      GRD, HRK, IEP, ITL, LTL, LUF, LVL, MTL, NLG, PTE,
                      SIT, SKK) for this run, without keeping the choice
  --export-tape FILE  write the tape to FILE (CSV, or plain text if FILE
                      ends in .txt) and exit
</source>
        <translation>Usage: kalvex [--help | --version | --currency CODE | --export-tape FILE]
A pocket calculator for Deutsche Mark and euro (1 euro = 1.95583 DM).

  --help              print this help and exit
  --version           print the version and exit
  --currency CODE     convert between the euro and the currency of that
                      code (ATS, BEF, BGN, CYP, DEM, EEK, ESP, FIM, FRF,
                      GRD, HRK, IEP, ITL, LTL, LUF, LVL, MTL, NLG, PTE,
                      SIT, SKK) for this run, without keeping the choice
  --export-tape FILE  write the tape to FILE (CSV, or plain text if FILE
                      ends in .txt) and exit
</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian schilling</source>
        <translation>Austrian schilling</translation>
    </message>
    <message>
        <source>Belgian franc</source>
        <translation>Belgian franc</translation>
    </message>
    <message>
        <source>Bulgarian lev</source>
        <translation>Bulgarian lev</translation>
    </message>
    <message>
        <source>Cypriot pound</source>
        <translation>Cypriot pound</translation>
    </message>
    <message>
        <source>Deutsche Mark</source>
        <translation>Deutsche Mark</translation>
    </message>
    <message>
        <source>Estonian kroon</source>
        <translation>Estonian kroon</translation>
    </message>
    <message>
        <source>Spanish peseta</source>
        <translation>Spanish peseta</translation>
    </message>
    <message>
        <source>Finnish markka</source>
        <translation>Finnish markka</translation>
    </message>
    <message>
        <source>French franc</source>
        <translation>French franc</translation>
    </message>
    <message>
        <source>Greek drachma</source>
        <translation>Greek drachma</translation>
    </message>
    <message>
        <source>Croatian kuna</source>
        <translation>Croatian kuna</translation>
    </message>
    <message>
        <source>Irish pound</source>
        <translation>Irish pound</translation>
    </message>
    <message>
        <source>Italian lira</source>
        <translation>Italian lira</translation>
    </message>
    <message>
        <source>Lithuanian litas</source>
        <translation>Lithuanian litas</translation>
    </message>
    <message>
        <source>Luxembourg franc</source>
        <translation>Luxembourg franc</translation>
    </message>
    <message>
        <source>Latvian lats</source>
        <translation>Latvian lats</translation>
    </message>
    <message>
        <source>Maltese lira</source>
        <translation>Maltese lira</translation>
    </message>
    <message>
        <source>Dutch guilder</source>
        <translation>Dutch guilder</translation>
    </message>
    <message>
        <source>Portuguese escudo</source>
        <translation>Portuguese escudo</translation>
    </message>
    <message>
        <source>Slovenian tolar</source>
        <translation>Slovenian tolar</translation>
    </message>
    <message>
        <source>Slovak koruna</source>
        <translation>Slovak koruna</translation>
    </message>
    <message>
        <source>%1 (%2), %3–%4</source>
        <translation>%1 (%2), %3–%4</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Leva to euro: round up as for wages and pensions</source>
        <translation>Leva to euro: round up as for wages and pensions</translation>
    </message>
</context>
<context>
    <name>DialogCaption</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Fließkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
    <message>
        <source>Fehler bei Fließkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Fließkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Überlauf bei Fließkommaoperation</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Unterlauf bei Fließkommaoperation</source>
        <translation>Floating-point underflow</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kalvex Help</source>
        <translation>Kalvex Help</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Type a digit</source>
        <translation>Type a digit</translation>
    </message>
    <message>
        <source>Choose the operation; a pending one is worked out first</source>
        <translation>Choose the operation; a pending one is worked out first</translation>
    </message>
    <message>
        <source>Work out the result; pressed again, repeat the last operation</source>
        <translation>Work out the result; pressed again, repeat the last operation</translation>
    </message>
    <message>
        <source>Percent of the first operand</source>
        <translation>Percent of the first operand</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Remove the last character typed</source>
        <translation>Remove the last character typed</translation>
    </message>
    <message>
        <source>Clear the entry, as CE does</source>
        <translation>Clear the entry, as CE does</translation>
    </message>
    <message>
        <source>Clear everything but the memory, as CL does</source>
        <translation>Clear everything but the memory, as CL does</translation>
    </message>
    <message>
        <source>Copy the display to the clipboard</source>
        <translation>Copy the display to the clipboard</translation>
    </message>
    <message>
        <source>Paste one amount from the clipboard (see below)</source>
        <translation>Paste one amount from the clipboard (see below)</translation>
    </message>
    <message>
        <source>Show this help; in the help, F1 or Escape closes it</source>
        <translation>Show this help; in the help, F1 or Escape closes it</translation>
    </message>
    <message>
        <source>Show the about box</source>
        <translation>Show the about box</translation>
    </message>
    <message>
        <source>End Kalvex</source>
        <translation>End Kalvex</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Click on a key</source>
        <translation>Click on a key</translation>
    </message>
    <message>
        <source>Presses it; only the left button counts, and letting go off the key presses nothing</source>
        <translation>Presses it; only the left button counts, and letting go off the key presses nothing</translation>
    </message>
    <message>
        <source>Clear the memory, recall it, store the display in it, add the display to it</source>
        <translation>Clear the memory, recall it, store the display in it, add the display to it</translation>
    </message>
    <message>
        <source>Round to two decimals, round to a whole number</source>
        <translation>Round to two decimals, round to a whole number</translation>
    </message>
    <message>
        <source>Change the sign</source>
        <translation>Change the sign</translation>
    </message>
    <message>
        <source>Resting on a key</source>
        <translation>Resting on a key</translation>
    </message>
    <message>
        <source>Shows its hint, where it has one</source>
        <translation>Shows its hint, where it has one</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>%1 ends Kalvex, %2 copies the display, %3 shows the about box</source>
        <translation>%1 ends Kalvex, %2 copies the display, %3 shows the about box</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste takes one amount from the clipboard, written as on a bank statement, a spreadsheet or a price list: %1.</source>
        <translation>Paste takes one amount from the clipboard, written as on a bank statement, a spreadsheet or a price list: %1.</translation>
    </message>
    <message>
        <source>Where Kalvex differs</source>
        <translation>Where Kalvex differs</translation>
    </message>
    <message>
        <source>M+ keeps the exponent of a long sum whole and gives up digits at the end of the mantissa instead, so the stored number keeps its size.</source>
        <translation>M+ keeps the exponent of a long sum whole and gives up digits at the end of the mantissa instead, so the stored number keeps its size.</translation>
    </message>
    <message>
        <source>A 0 or the decimal separator typed after an operator, a result or a cleared display starts the new number: 5 * 0 = shows 0, and 3 + %1 = shows %2.</source>
        <translation>A 0 or the decimal separator typed after an operator, a result or a cleared display starts the new number: 5 * 0 = shows 0, and 3 + %1 = shows %2.</translation>
    </message>
    <message>
        <source>Type the decimal separator, «%1»; either of the two keys types it</source>
        <translation>Type the decimal separator, «%1»; either of the two keys types it</translation>
    </message>
    <message>
        <source>Show or hide the tape of past calculations</source>
        <translation>Show or hide the tape of past calculations</translation>
    </message>
    <message>
        <source>Help; the arrow keys read it line by line</source>
        <translation>Help; the arrow keys read it line by line</translation>
    </message>
    <message>
        <source>Comma or period (, .)</source>
        <translation>Comma or period (, .)</translation>
    </message>
    <message>
        <source>Convert the amount shown, as the euro regulation rounds (see below)</source>
        <translation>Convert the amount shown, as the euro regulation rounds (see below)</translation>
    </message>
    <message>
        <source>Right click on the display or on a conversion key, or %1 on the display</source>
        <translation>Right click on the display or on a conversion key, or %1 on the display</translation>
    </message>
    <message>
        <source>Choose the currency; Kalvex keeps the choice for its next start</source>
        <translation>Choose the currency; Kalvex keeps the choice for its next start</translation>
    </message>
    <message>
        <source>The digits may be grouped by threes; €, EUR or the chosen currency&apos;s code or sign (%1) may stand at either end; a dash in place of the cents (one or two, «-» or «–») makes a whole amount. At most 14 characters. Any other text changes nothing, and Kalvex beeps.</source>
        <translation>The digits may be grouped by threes; €, EUR or the chosen currency&apos;s code or sign (%1) may stand at either end; a dash in place of the cents (one or two, «-» or «–») makes a whole amount. At most 14 characters. Any other text changes nothing, and Kalvex beeps.</translation>
    </message>
    <message>
        <source>For the Deutsche Mark Kalvex multiplies by the factors it was built with, the binary numbers nearest to 1/1,95583 and to 1,95583, and rounds to two decimals. For everyday amounts this gives the regulation&apos;s cents; a result of eleven digits or more can be a cent off: 50.000.000.638,43 DM gives 25.564.594.386,24 €, where the regulation gives 25.564.594.386,23 €.</source>
        <translation>For the Deutsche Mark Kalvex multiplies by the factors it was built with, the binary numbers nearest to 1/1,95583 and to 1,95583, and rounds to two decimals. For everyday amounts this gives the regulation&apos;s cents; a result of eleven digits or more can be a cent off: 50.000.000.638,43 DM gives 25.564.594.386,24 €, where the regulation gives 25.564.594.386,23 €.</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to two decimals. Both are worked out exactly in decimal digits.</source>
        <translation>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to two decimals. Both are worked out exactly in decimal digits.</translation>
    </message>
    <message>
        <source>1 euro = %1 %2, the rate fixed by the Council of the European Union from %3 on (Regulation 2866/98 and its amendments); conversions follow Regulation 1103/97: no inverse rate, no rate cut short.</source>
        <translation>1 euro = %1 %2, the rate fixed by the Council of the European Union from %3 on (Regulation 2866/98 and its amendments); conversions follow Regulation 1103/97: no inverse rate, no rate cut short.</translation>
    </message>
    <message>
        <source>For wages, pensions and social payments the Bulgarian euro law rounds up: whenever the third decimal is above zero, the cent goes up by one, so 2.000 leva give 1.022,59 € instead of 1.022,58 €. Choose this rounding in the currency menu; it is %1.</source>
        <translation>For wages, pensions and social payments the Bulgarian euro law rounds up: whenever the third decimal is above zero, the cent goes up by one, so 2.000 leva give 1.022,59 € instead of 1.022,58 €. Choose this rounding in the currency menu; it is %1.</translation>
    </message>
    <message>
        <source>chosen now</source>
        <translation>chosen now</translation>
    </message>
    <message>
        <source>not chosen now</source>
        <translation>not chosen now</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to a whole %1, the currency&apos;s smallest unit. Both are worked out exactly in decimal digits.</source>
        <translation>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to a whole %1, the currency&apos;s smallest unit. Both are worked out exactly in decimal digits.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>With the tape open, take the keyboard to its newest entry; there %1 gives it back, and %2 or the Menu key opens the entries&apos; menu</source>
        <translation>With the tape open, take the keyboard to its newest entry; there %1 gives it back, and %2 or the Menu key opens the entries&apos; menu</translation>
    </message>
</context>
<context>
    <name>KalvexApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>clear memory</source>
        <translation>clear memory</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>key @</source>
        <translation>key @</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>DM to euro</source>
        <translation>DM to euro</translation>
    </message>
    <message>
        <source>read memory</source>
        <translation>read memory</translation>
    </message>
    <message>
        <source>memory recall</source>
        <translation>memory recall</translation>
    </message>
    <message>
        <source>times</source>
        <translation>times</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>euro to DM</source>
        <translation>euro to DM</translation>
    </message>
    <message>
        <source>store in memory</source>
        <translation>store in memory</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>backspace</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>add to memory</source>
        <translation>add to memory</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>decimal separator</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>change sign</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>clear entry</translation>
    </message>
    <message>
        <source>round</source>
        <translation>round</translation>
    </message>
    <message>
        <source>round to cents</source>
        <translation>round to cents</translation>
    </message>
    <message>
        <source>round to whole number</source>
        <translation>round to whole number</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source>keys %1</source>
        <translation>keys %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TFkalvex</name>
    <message>
        <source>Kalvex  EURO-DM    freeware</source>
        <translation>Kalvex  EURO-DM    freeware</translation>
    </message>
    <message>
        <source>display</source>
        <translation>display</translation>
    </message>
    <message>
        <source>key pad</source>
        <translation>key pad</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>%1, as %2 does</source>
        <translation>%1, as %2 does</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Memory: %1</translation>
    </message>
    <message>
        <source>Memory cleared</source>
        <translation>Memory cleared</translation>
    </message>
    <message>
        <source>Kalvex  EURO-%1    freeware</source>
        <translation>Kalvex  EURO-%1    freeware</translation>
    </message>
    <message>
        <source>%1 to euro</source>
        <translation>%1 to euro</translation>
    </message>
    <message>
        <source>euro to %1</source>
        <translation>euro to %1</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>%1, rounded up as for wages and pensions</source>
        <translation>%1, rounded up as for wages and pensions</translation>
    </message>
    <message>
        <source>%1, rounded half up</source>
        <translation>%1, rounded half up</translation>
    </message>
    <message>
        <source>The memory is empty</source>
        <translation>The memory is empty</translation>
    </message>
</context>
<context>
    <name>TapeControl</name>
    <message>
        <source>The tape file %1 could not be read and could not be set aside: new entries are not saved.</source>
        <translation>The tape file %1 could not be read and could not be set aside: new entries are not saved.</translation>
    </message>
    <message>
        <source>The tape file could not be read as a tape. It was kept as %1, and a new tape begins.</source>
        <translation>The tape file could not be read as a tape. It was kept as %1, and a new tape begins.</translation>
    </message>
    <message>
        <source>Some lines of the tape file are no entries of a tape; they were passed over.</source>
        <translation>Some lines of the tape file are no entries of a tape; they were passed over.</translation>
    </message>
    <message>
        <source>Entries of the tape could not be saved: %1. If Kalvex quits now, they are lost.</source>
        <translation>Entries of the tape could not be saved: %1. If Kalvex quits now, they are lost.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quit anyway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The tape could not be saved: %1. Its entries stay here and are saved as soon as they can be.</source>
        <translation>The tape could not be saved: %1. Its entries stay here and are saved as soon as they can be.</translation>
    </message>
    <message>
        <source>The tape could not be changed: %1. Try again.</source>
        <translation>The tape could not be changed: %1. Try again.</translation>
    </message>
    <message>
        <source>another Kalvex window is using it</source>
        <translation>another Kalvex window is using it</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note on %1:</source>
        <translation>Note on %1:</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV for spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Plain text (*.txt)</translation>
    </message>
    <message>
        <source>PDF, the printed strip (*.pdf)</source>
        <translation>PDF, the printed strip (*.pdf)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Save tape as</translation>
    </message>
    <message>
        <source>Kalvex tape</source>
        <translation>Kalvex tape</translation>
    </message>
    <message>
        <source>The tape could not be saved as %1: %2</source>
        <translation>The tape could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Print tape</translation>
    </message>
</context>
<context>
    <name>TapeModel</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>times</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>square root of</source>
        <translation>square root of</translation>
    </message>
    <message>
        <source>memory plus</source>
        <translation>memory plus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>rounded is</source>
        <translation>rounded is</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>TapePanel</name>
    <message>
        <source>Copy tape</source>
        <translation>Copy tape</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Tape</translation>
    </message>
    <message>
        <source>Ctrl+T shows or hides the tape. Double-click an entry, or press Enter on it, to take its result.</source>
        <translation>Ctrl+T shows or hides the tape. Double-click an entry, or press Enter on it, to take its result.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Clear tape</translation>
    </message>
    <message>
        <source>Undo clear</source>
        <translation>Undo clear</translation>
    </message>
    <message>
        <source>Bring the cleared tape back (Ctrl+Z), until the next entry</source>
        <translation>Bring the cleared tape back (Ctrl+Z), until the next entry</translation>
    </message>
    <message>
        <source>Clear the tape; Undo clear brings it back until the next entry</source>
        <translation>Clear the tape; Undo clear brings it back until the next entry</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Copy the whole tape as text, a row each of calculation, result and unit; Ctrl+C in the list copies the selected entries</source>
        <translation>Copy the whole tape as text, a row each of calculation, result and unit; Ctrl+C in the list copies the selected entries</translation>
    </message>
    <message>
        <source>Find an amount or a note</source>
        <translation>Find an amount or a note</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Find in the tape</translation>
    </message>
    <message>
        <source>Type an amount or a word of a note; Enter goes to the entry found, F3 there finds the one before, Escape closes</source>
        <translation>Type an amount or a word of a note; Enter goes to the entry found, F3 there finds the one before, Escape closes</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Note…</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Save tape as…</source>
        <translation>Save tape as…</translation>
    </message>
    <message>
        <source>Print tape…</source>
        <translation>Print tape…</translation>
    </message>
    <message>
        <source>Keep the tape when Kalvex ends</source>
        <translation>Keep the tape when Kalvex ends</translation>
    </message>
</context>
<context>
    <name>TapeStrip</name>
    <message>
        <source>Kalvex tape</source>
        <translation>Kalvex tape</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Printed %1</translation>
    </message>
    <message>
        <source>The tape is empty.</source>
        <translation>The tape is empty.</translation>
    </message>
</context>
<context>
    <name>TapeWords</name>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Tfabout</name>
    <message>
        <source>About Kalvex</source>
        <translation>About Kalvex</translation>
    </message>
    <message>
        <source>Kalvex logo</source>
        <translation>Kalvex logo</translation>
    </message>
    <message>
        <source>A pocket calculator showing a euro sign, beside the words KALVEX and EURO-DM</source>
        <translation>A pocket calculator showing a euro sign, beside the words KALVEX and EURO-DM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the about box</source>
        <translation>Closes the about box</translation>
    </message>
    <message>
        <source>Kalvex Version %1</source>
        <translation>Kalvex Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2001 The Kalvex Authors</source>
        <translation>Copyright © 2001 The Kalvex Authors</translation>
    </message>
    <message>
        <source>Kalvex is free software under the MIT License.</source>
        <translation>Kalvex is free software under the MIT License.</translation>
    </message>
    <message>
        <source>Homepage: %1</source>
        <translation>Homepage: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Need a program written? We take on work.</source>
        <translation>Need a program written? We take on work.</translation>
    </message>
</context>
</TS>
