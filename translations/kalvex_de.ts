<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>kalvex: cannot write to standard output
</source>
        <translation>kalvex: kann nicht auf die Standardausgabe schreiben
</translation>
    </message>
    <message>
        <source>kalvex: unknown option &apos;%1&apos;
</source>
        <translation>kalvex: unbekannte Option &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>kalvex: there is no tape to export at %1</source>
        <translation>kalvex: unter %1 gibt es keinen Rechenstreifen zum Exportieren</translation>
    </message>
    <message>
        <source>kalvex: cannot write %1: %2</source>
        <translation>kalvex: %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>kalvex: --currency needs a currency code, such as ATS or BGN
</source>
        <translation>kalvex: --currency braucht einen Währungscode, etwa ATS oder BGN
</translation>
    </message>
    <message>
        <source>kalvex: &apos;%1&apos; is not a currency Kalvex converts; &apos;kalvex --help&apos; lists the codes
</source>
        <translation>kalvex: „%1“ ist keine Währung, die Kalvex umrechnet; „kalvex --help“ nennt die Codes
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
        <translation>Aufruf: kalvex [--help | --version | --currency CODE | --export-tape DATEI]
Ein Taschenrechner für D-Mark und Euro (1 Euro = 1,95583 DM).

  --help               diese Hilfe ausgeben und beenden
  --version            die Version ausgeben und beenden
  --currency CODE      zwischen dem Euro und der Währung dieses Codes
                       umrechnen (ATS, BEF, BGN, CYP, DEM, EEK, ESP, FIM,
                       FRF, GRD, HRK, IEP, ITL, LTL, LUF, LVL, MTL, NLG,
                       PTE, SIT, SKK), nur für diesen Aufruf, ohne die Wahl
                       zu behalten
  --export-tape DATEI  den Rechenstreifen in DATEI schreiben (CSV, oder
                       Text, wenn DATEI auf .txt endet) und beenden
</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian schilling</source>
        <translation>Österreichischer Schilling</translation>
    </message>
    <message>
        <source>Belgian franc</source>
        <translation>Belgischer Franken</translation>
    </message>
    <message>
        <source>Bulgarian lev</source>
        <translation>Bulgarischer Lew</translation>
    </message>
    <message>
        <source>Cypriot pound</source>
        <translation>Zypern-Pfund</translation>
    </message>
    <message>
        <source>Deutsche Mark</source>
        <translation>Deutsche Mark</translation>
    </message>
    <message>
        <source>Estonian kroon</source>
        <translation>Estnische Krone</translation>
    </message>
    <message>
        <source>Spanish peseta</source>
        <translation>Spanische Peseta</translation>
    </message>
    <message>
        <source>Finnish markka</source>
        <translation>Finnische Mark</translation>
    </message>
    <message>
        <source>French franc</source>
        <translation>Französischer Franc</translation>
    </message>
    <message>
        <source>Greek drachma</source>
        <translation>Griechische Drachme</translation>
    </message>
    <message>
        <source>Croatian kuna</source>
        <translation>Kroatische Kuna</translation>
    </message>
    <message>
        <source>Irish pound</source>
        <translation>Irisches Pfund</translation>
    </message>
    <message>
        <source>Italian lira</source>
        <translation>Italienische Lira</translation>
    </message>
    <message>
        <source>Lithuanian litas</source>
        <translation>Litauischer Litas</translation>
    </message>
    <message>
        <source>Luxembourg franc</source>
        <translation>Luxemburgischer Franken</translation>
    </message>
    <message>
        <source>Latvian lats</source>
        <translation>Lettischer Lats</translation>
    </message>
    <message>
        <source>Maltese lira</source>
        <translation>Maltesische Lira</translation>
    </message>
    <message>
        <source>Dutch guilder</source>
        <translation>Niederländischer Gulden</translation>
    </message>
    <message>
        <source>Portuguese escudo</source>
        <translation>Portugiesischer Escudo</translation>
    </message>
    <message>
        <source>Slovenian tolar</source>
        <translation>Slowenischer Tolar</translation>
    </message>
    <message>
        <source>Slovak koruna</source>
        <translation>Slowakische Krone</translation>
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
        <translation>Währung</translation>
    </message>
    <message>
        <source>Leva to euro: round up as for wages and pensions</source>
        <translation>Lewa in Euro: aufrunden wie bei Löhnen und Renten</translation>
    </message>
</context>
<context>
    <name>DialogCaption</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Fließkommawert</source>
        <translation>&apos;%1&apos; ist kein gültiger Fließkommawert</translation>
    </message>
    <message>
        <source>Fehler bei Fließkommaoperation</source>
        <translation>Fehler bei Fließkommaoperation</translation>
    </message>
    <message>
        <source>Fließkommadivision durch Null</source>
        <translation>Fließkommadivision durch Null</translation>
    </message>
    <message>
        <source>Überlauf bei Fließkommaoperation</source>
        <translation>Überlauf bei Fließkommaoperation</translation>
    </message>
    <message>
        <source>Unterlauf bei Fließkommaoperation</source>
        <translation>Unterlauf bei Fließkommaoperation</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kalvex Help</source>
        <translation>Kalvex-Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Type a digit</source>
        <translation>Eine Ziffer eingeben</translation>
    </message>
    <message>
        <source>Choose the operation; a pending one is worked out first</source>
        <translation>Die Rechenart wählen; eine offene Rechnung wird zuerst ausgerechnet</translation>
    </message>
    <message>
        <source>Work out the result; pressed again, repeat the last operation</source>
        <translation>Das Ergebnis ausrechnen; noch einmal gedrückt, die letzte Rechnung wiederholen</translation>
    </message>
    <message>
        <source>Percent of the first operand</source>
        <translation>Prozent des ersten Operanden</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Remove the last character typed</source>
        <translation>Das zuletzt eingegebene Zeichen löschen</translation>
    </message>
    <message>
        <source>Clear the entry, as CE does</source>
        <translation>Die Eingabe löschen, wie CE</translation>
    </message>
    <message>
        <source>Clear everything but the memory, as CL does</source>
        <translation>Alles außer dem Speicher löschen, wie CL</translation>
    </message>
    <message>
        <source>Copy the display to the clipboard</source>
        <translation>Die Anzeige in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste one amount from the clipboard (see below)</source>
        <translation>Einen Betrag aus der Zwischenablage einfügen (siehe unten)</translation>
    </message>
    <message>
        <source>Show this help; in the help, F1 or Escape closes it</source>
        <translation>Diese Hilfe zeigen; in der Hilfe schließt F1 oder Esc sie</translation>
    </message>
    <message>
        <source>Show the about box</source>
        <translation>Das Fenster „Über Kalvex“ zeigen</translation>
    </message>
    <message>
        <source>End Kalvex</source>
        <translation>Kalvex beenden</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Click on a key</source>
        <translation>Klick auf eine Taste</translation>
    </message>
    <message>
        <source>Presses it; only the left button counts, and letting go off the key presses nothing</source>
        <translation>Drückt sie; nur die linke Maustaste zählt, und wer die Maustaste außerhalb der Taste loslässt, drückt nichts</translation>
    </message>
    <message>
        <source>Clear the memory, recall it, store the display in it, add the display to it</source>
        <translation>Den Speicher löschen, abrufen, die Anzeige im Speicher ablegen, die Anzeige zum Speicher addieren</translation>
    </message>
    <message>
        <source>Round to two decimals, round to a whole number</source>
        <translation>Auf zwei Nachkommastellen runden, auf eine ganze Zahl runden</translation>
    </message>
    <message>
        <source>Change the sign</source>
        <translation>Das Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Resting on a key</source>
        <translation>Zeiger ruht auf einer Taste</translation>
    </message>
    <message>
        <source>Shows its hint, where it has one</source>
        <translation>Zeigt ihren Hinweis, wo sie einen hat</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>%1 ends Kalvex, %2 copies the display, %3 shows the about box</source>
        <translation>%1 beendet Kalvex, %2 kopiert die Anzeige, %3 zeigt das Fenster „Über Kalvex“</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste takes one amount from the clipboard, written as on a bank statement, a spreadsheet or a price list: %1.</source>
        <translation>Einfügen nimmt einen Betrag aus der Zwischenablage, geschrieben wie auf einem Kontoauszug, in einer Tabelle oder einer Preisliste: %1.</translation>
    </message>
    <message>
        <source>Where Kalvex differs</source>
        <translation>Worin Kalvex vom alten Rechner abweicht</translation>
    </message>
    <message>
        <source>M+ keeps the exponent of a long sum whole and gives up digits at the end of the mantissa instead, so the stored number keeps its size.</source>
        <translation>M+ behält den Exponenten einer langen Summe ganz und gibt stattdessen Ziffern am Ende der Mantisse auf, damit die gespeicherte Zahl ihre Größe behält.</translation>
    </message>
    <message>
        <source>A 0 or the decimal separator typed after an operator, a result or a cleared display starts the new number: 5 * 0 = shows 0, and 3 + %1 = shows %2.</source>
        <translation>Eine 0 oder das Dezimaltrennzeichen, eingegeben nach einer Rechenart, einem Ergebnis oder dem Löschen der Anzeige, beginnt die neue Zahl: 5 * 0 = zeigt 0, und 3 + %1 = zeigt %2.</translation>
    </message>
    <message>
        <source>Type the decimal separator, «%1»; either of the two keys types it</source>
        <translation>Das Dezimaltrennzeichen „%1“ eingeben; jede der beiden Tasten gibt es ein</translation>
    </message>
    <message>
        <source>Show or hide the tape of past calculations</source>
        <translation>Den Rechenstreifen der bisherigen Rechnungen zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Help; the arrow keys read it line by line</source>
        <translation>Hilfe; die Pfeiltasten lesen sie Zeile für Zeile</translation>
    </message>
    <message>
        <source>Comma or period (, .)</source>
        <translation>Komma oder Punkt (, .)</translation>
    </message>
    <message>
        <source>Convert the amount shown, as the euro regulation rounds (see below)</source>
        <translation>Den angezeigten Betrag umrechnen, gerundet wie die Euro-Verordnung es vorschreibt (siehe unten)</translation>
    </message>
    <message>
        <source>Right click on the display or on a conversion key, or %1 on the display</source>
        <translation>Rechtsklick auf die Anzeige oder eine Umrechnungstaste, oder %1 auf der Anzeige</translation>
    </message>
    <message>
        <source>Choose the currency; Kalvex keeps the choice for its next start</source>
        <translation>Die Währung wählen; Kalvex behält die Wahl für den nächsten Start</translation>
    </message>
    <message>
        <source>The digits may be grouped by threes; €, EUR or the chosen currency&apos;s code or sign (%1) may stand at either end; a dash in place of the cents (one or two, «-» or «–») makes a whole amount. At most 14 characters. Any other text changes nothing, and Kalvex beeps.</source>
        <translation>Die Ziffern dürfen in Dreiergruppen stehen; €, EUR oder Code und Zeichen der gewählten Währung (%1) dürfen am Anfang oder am Ende stehen; ein Strich statt der Cents (einer oder zwei, „-“ oder „–“) steht für einen glatten Betrag. Höchstens 14 Zeichen. Jeder andere Text ändert nichts, und Kalvex gibt einen Signalton.</translation>
    </message>
    <message>
        <source>For the Deutsche Mark Kalvex multiplies by the factors it was built with, the binary numbers nearest to 1/1,95583 and to 1,95583, and rounds to two decimals. For everyday amounts this gives the regulation&apos;s cents; a result of eleven digits or more can be a cent off: 50.000.000.638,43 DM gives 25.564.594.386,24 €, where the regulation gives 25.564.594.386,23 €.</source>
        <translation>Für die D-Mark multipliziert Kalvex mit den Faktoren, mit denen es gebaut wurde, den Binärzahlen, die 1/1,95583 und 1,95583 am nächsten liegen, und rundet auf zwei Nachkommastellen. Für alltägliche Beträge ergibt das die Cents der Verordnung; ein Ergebnis mit elf oder mehr Stellen kann um einen Cent abweichen: 50.000.000.638,43 DM ergeben 25.564.594.386,24 €, nach der Verordnung 25.564.594.386,23 €.</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to two decimals. Both are worked out exactly in decimal digits.</source>
        <translation>In Euro teilt Kalvex durch den Kurs und rundet kaufmännisch auf den Cent; aus Euro multipliziert es und rundet kaufmännisch auf zwei Nachkommastellen. Beides wird exakt in Dezimalziffern gerechnet.</translation>
    </message>
    <message>
        <source>1 euro = %1 %2, the rate fixed by the Council of the European Union from %3 on (Regulation 2866/98 and its amendments); conversions follow Regulation 1103/97: no inverse rate, no rate cut short.</source>
        <translation>1 Euro = %1 %2, der Kurs, den der Rat der Europäischen Union ab dem %3 unwiderruflich festgelegt hat (Verordnung 2866/98 und ihre Änderungen); umgerechnet wird nach der Verordnung 1103/97: kein umgekehrter Kurs, kein gekürzter Kurs.</translation>
    </message>
    <message>
        <source>For wages, pensions and social payments the Bulgarian euro law rounds up: whenever the third decimal is above zero, the cent goes up by one, so 2.000 leva give 1.022,59 € instead of 1.022,58 €. Choose this rounding in the currency menu; it is %1.</source>
        <translation>Für Löhne, Renten und Sozialleistungen rundet das bulgarische Euro-Gesetz auf: Ist die dritte Nachkommastelle größer als null, steigt der Cent um eins, also ergeben 2.000 Lewa 1.022,59 € statt 1.022,58 €. Diese Rundung wird im Währungsmenü gewählt; sie ist %1.</translation>
    </message>
    <message>
        <source>chosen now</source>
        <translation>jetzt gewählt</translation>
    </message>
    <message>
        <source>not chosen now</source>
        <translation>jetzt nicht gewählt</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to a whole %1, the currency&apos;s smallest unit. Both are worked out exactly in decimal digits.</source>
        <translation>In Euro teilt Kalvex durch den Kurs und rundet kaufmännisch auf den Cent; aus Euro multipliziert es und rundet kaufmännisch auf ganze %1, die kleinste Einheit der Währung. Beides wird exakt in Dezimalziffern gerechnet.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>With the tape open, take the keyboard to its newest entry; there %1 gives it back, and %2 or the Menu key opens the entries&apos; menu</source>
        <translation>Bei offenem Rechenstreifen die Tastatur auf seinen neuesten Eintrag bringen; dort gibt %1 sie zurück, und %2 oder die Menütaste öffnet das Menü der Einträge</translation>
    </message>
</context>
<context>
    <name>KalvexApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>clear memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>key @</source>
        <translation>Taste @</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>DM to euro</source>
        <translation>DM in Euro</translation>
    </message>
    <message>
        <source>read memory</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>euro to DM</source>
        <translation>Euro in DM</translation>
    </message>
    <message>
        <source>store in memory</source>
        <translation>Im Speicher ablegen</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>add to memory</source>
        <translation>zum Speicher addieren</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>round</source>
        <translation>runden</translation>
    </message>
    <message>
        <source>round to cents</source>
        <translation>auf Cent runden</translation>
    </message>
    <message>
        <source>round to whole number</source>
        <translation>auf ganze Zahl runden</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>keys %1</source>
        <translation>Tasten %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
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
        <translation>Kalvex  EURO-DM    Freeware</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>key pad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>%1, as %2 does</source>
        <translation>%1, wie %2</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Speicher: %1</translation>
    </message>
    <message>
        <source>Memory cleared</source>
        <translation>Speicher gelöscht</translation>
    </message>
    <message>
        <source>Kalvex  EURO-%1    freeware</source>
        <translation>Kalvex  EURO-%1    Freeware</translation>
    </message>
    <message>
        <source>%1 to euro</source>
        <translation>%1 in Euro</translation>
    </message>
    <message>
        <source>euro to %1</source>
        <translation>Euro in %1</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>%1, rounded up as for wages and pensions</source>
        <translation>%1, aufgerundet wie bei Löhnen und Renten</translation>
    </message>
    <message>
        <source>%1, rounded half up</source>
        <translation>%1, kaufmännisch gerundet</translation>
    </message>
    <message>
        <source>The memory is empty</source>
        <translation>Der Speicher ist leer</translation>
    </message>
</context>
<context>
    <name>TapeControl</name>
    <message>
        <source>The tape file %1 could not be read and could not be set aside: new entries are not saved.</source>
        <translation>Die Streifendatei %1 ließ sich nicht lesen und nicht beiseitelegen: Neue Einträge werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The tape file could not be read as a tape. It was kept as %1, and a new tape begins.</source>
        <translation>Die Streifendatei ließ sich nicht als Rechenstreifen lesen. Sie wurde als %1 aufbewahrt, und ein neuer Streifen beginnt.</translation>
    </message>
    <message>
        <source>Some lines of the tape file are no entries of a tape; they were passed over.</source>
        <translation>Einige Zeilen der Streifendatei sind keine Einträge eines Streifens; sie wurden übergangen.</translation>
    </message>
    <message>
        <source>Entries of the tape could not be saved: %1. If Kalvex quits now, they are lost.</source>
        <translation>Einträge des Rechenstreifens ließen sich nicht speichern: %1. Wenn Kalvex jetzt endet, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The tape could not be saved: %1. Its entries stay here and are saved as soon as they can be.</source>
        <translation>Der Rechenstreifen ließ sich nicht speichern: %1. Seine Einträge bleiben hier und werden gespeichert, sobald es geht.</translation>
    </message>
    <message>
        <source>The tape could not be changed: %1. Try again.</source>
        <translation>Der Rechenstreifen ließ sich nicht ändern: %1. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>another Kalvex window is using it</source>
        <translation>ein anderes Kalvex-Fenster verwendet ihn gerade</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note on %1:</source>
        <translation>Notiz zu %1:</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>PDF, the printed strip (*.pdf)</source>
        <translation>PDF, der gedruckte Streifen (*.pdf)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Rechenstreifen speichern unter</translation>
    </message>
    <message>
        <source>Kalvex tape</source>
        <translation>Kalvex-Rechenstreifen</translation>
    </message>
    <message>
        <source>The tape could not be saved as %1: %2</source>
        <translation>Der Rechenstreifen ließ sich nicht als %1 speichern: %2</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Rechenstreifen drucken</translation>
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
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>square root of</source>
        <translation>Wurzel aus</translation>
    </message>
    <message>
        <source>memory plus</source>
        <translation>Speicher plus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>rounded is</source>
        <translation>gerundet</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TapePanel</name>
    <message>
        <source>Copy tape</source>
        <translation>Rechenstreifen kopieren</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Ctrl+T shows or hides the tape. Double-click an entry, or press Enter on it, to take its result.</source>
        <translation>Strg+T zeigt oder verbirgt den Rechenstreifen. Ein Doppelklick auf einen Eintrag oder die Eingabetaste darauf übernimmt sein Ergebnis.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Rechenstreifen löschen</translation>
    </message>
    <message>
        <source>Undo clear</source>
        <translation>Löschen rückgängig machen</translation>
    </message>
    <message>
        <source>Bring the cleared tape back (Ctrl+Z), until the next entry</source>
        <translation>Den gelöschten Rechenstreifen zurückholen (Strg+Z), bis zum nächsten Eintrag</translation>
    </message>
    <message>
        <source>Clear the tape; Undo clear brings it back until the next entry</source>
        <translation>Den Rechenstreifen löschen; „Löschen rückgängig machen“ holt ihn bis zum nächsten Eintrag zurück</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copy the whole tape as text, a row each of calculation, result and unit; Ctrl+C in the list copies the selected entries</source>
        <translation>Den ganzen Streifen als Text kopieren, je Eintrag eine Zeile mit Rechnung, Ergebnis und Einheit; Strg+C in der Liste kopiert die gewählten Einträge</translation>
    </message>
    <message>
        <source>Find an amount or a note</source>
        <translation>Einen Betrag oder eine Notiz suchen</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Im Rechenstreifen suchen</translation>
    </message>
    <message>
        <source>Type an amount or a word of a note; Enter goes to the entry found, F3 there finds the one before, Escape closes</source>
        <translation>Einen Betrag oder ein Wort einer Notiz eingeben; die Eingabetaste geht zum gefundenen Eintrag, F3 findet dort den davor, Esc schließt</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Notiz…</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Save tape as…</source>
        <translation>Rechenstreifen speichern unter…</translation>
    </message>
    <message>
        <source>Print tape…</source>
        <translation>Rechenstreifen drucken…</translation>
    </message>
    <message>
        <source>Keep the tape when Kalvex ends</source>
        <translation>Rechenstreifen aufbewahren, wenn Kalvex endet</translation>
    </message>
</context>
<context>
    <name>TapeStrip</name>
    <message>
        <source>Kalvex tape</source>
        <translation>Kalvex-Rechenstreifen</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt %1</translation>
    </message>
    <message>
        <source>The tape is empty.</source>
        <translation>Der Rechenstreifen ist leer.</translation>
    </message>
</context>
<context>
    <name>TapeWords</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>Tfabout</name>
    <message>
        <source>About Kalvex</source>
        <translation>Über Kalvex</translation>
    </message>
    <message>
        <source>Kalvex logo</source>
        <translation>Kalvex-Logo</translation>
    </message>
    <message>
        <source>A pocket calculator showing a euro sign, beside the words KALVEX and EURO-DM</source>
        <translation>Ein Taschenrechner mit einem Eurozeichen, neben den Wörtern KALVEX und EURO-DM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the about box</source>
        <translation>Schließt das Fenster „Über Kalvex“</translation>
    </message>
    <message>
        <source>Kalvex Version %1</source>
        <translation>Kalvex Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2001 The Kalvex Authors</source>
        <translation>Copyright © 2001 Die Kalvex-Autoren</translation>
    </message>
    <message>
        <source>Kalvex is free software under the MIT License.</source>
        <translation>Kalvex ist freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Homepage: %1</source>
        <translation>Homepage: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Need a program written? We take on work.</source>
        <translation>Ein Programm gesucht? Wir schreiben es.</translation>
    </message>
</context>
</TS>
