<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CommandLine</name>
    <message>
        <source>kalvex: cannot write to standard output
</source>
        <translation>kalvex: не може да пише в стандартния изход
</translation>
    </message>
    <message>
        <source>kalvex: unknown option &apos;%1&apos;
</source>
        <translation>kalvex: непозната опция „%1“
</translation>
    </message>
    <message>
        <source>kalvex: --currency needs a currency code, such as ATS or BGN
</source>
        <translation>kalvex: --currency изисква код на валута, например BGN или ATS
</translation>
    </message>
    <message>
        <source>kalvex: &apos;%1&apos; is not a currency Kalvex converts; &apos;kalvex --help&apos; lists the codes
</source>
        <translation>kalvex: „%1“ не е валута, която Kalvex превръща; „kalvex --help“ изброява кодовете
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
        <translation>Употреба: kalvex [--help | --version | --currency КОД | --export-tape ФАЙЛ]
Джобен калкулатор за германски марки и евро (1 евро = 1,95583 DM).

  --help              извежда тази помощ и излиза
  --version           извежда версията и излиза
  --currency КОД      превръща между еврото и валутата с този код
                      (ATS, BEF, BGN, CYP, DEM, EEK, ESP, FIM, FRF, GRD,
                      HRK, IEP, ITL, LTL, LUF, LVL, MTL, NLG, PTE, SIT,
                      SKK) само при това стартиране, без да запазва избора
  --export-tape ФАЙЛ  записва лентата във ФАЙЛ (CSV или обикновен текст,
                      ако името на ФАЙЛ завършва на .txt) и излиза
</translation>
    </message>
    <message>
        <source>kalvex: there is no tape to export at %1</source>
        <translation>kalvex: в %1 няма лента за експортиране</translation>
    </message>
    <message>
        <source>kalvex: cannot write %1: %2</source>
        <translation>kalvex: %1 не може да бъде записан: %2</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian schilling</source>
        <translation>Австрийски шилинг</translation>
    </message>
    <message>
        <source>Belgian franc</source>
        <translation>Белгийски франк</translation>
    </message>
    <message>
        <source>Bulgarian lev</source>
        <translation>Български лев</translation>
    </message>
    <message>
        <source>Cypriot pound</source>
        <translation>Кипърска лира</translation>
    </message>
    <message>
        <source>Deutsche Mark</source>
        <translation>Германска марка</translation>
    </message>
    <message>
        <source>Estonian kroon</source>
        <translation>Естонска крона</translation>
    </message>
    <message>
        <source>Spanish peseta</source>
        <translation>Испанска песета</translation>
    </message>
    <message>
        <source>Finnish markka</source>
        <translation>Финландска марка</translation>
    </message>
    <message>
        <source>French franc</source>
        <translation>Френски франк</translation>
    </message>
    <message>
        <source>Greek drachma</source>
        <translation>Гръцка драхма</translation>
    </message>
    <message>
        <source>Croatian kuna</source>
        <translation>Хърватска куна</translation>
    </message>
    <message>
        <source>Irish pound</source>
        <translation>Ирландска лира</translation>
    </message>
    <message>
        <source>Italian lira</source>
        <translation>Италианска лира</translation>
    </message>
    <message>
        <source>Lithuanian litas</source>
        <translation>Литовски литас</translation>
    </message>
    <message>
        <source>Luxembourg franc</source>
        <translation>Люксембургски франк</translation>
    </message>
    <message>
        <source>Latvian lats</source>
        <translation>Латвийски лат</translation>
    </message>
    <message>
        <source>Maltese lira</source>
        <translation>Малтийска лира</translation>
    </message>
    <message>
        <source>Dutch guilder</source>
        <translation>Нидерландски гулден</translation>
    </message>
    <message>
        <source>Portuguese escudo</source>
        <translation>Португалско ескудо</translation>
    </message>
    <message>
        <source>Slovenian tolar</source>
        <translation>Словенски толар</translation>
    </message>
    <message>
        <source>Slovak koruna</source>
        <translation>Словашка крона</translation>
    </message>
    <message>
        <source>%1 (%2), %3–%4</source>
        <translation>%1 (%2), %3 – %4 г.</translation>
    </message>
</context>
<context>
    <name>CurrencyMenu</name>
    <message>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <source>Leva to euro: round up as for wages and pensions</source>
        <translation>Левове в евро: закръгляне нагоре, както за заплати и пенсии</translation>
    </message>
</context>
<context>
    <name>DialogCaption</name>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Fließkommawert</source>
        <translation>„%1“ не е валидно число с плаваща запетая</translation>
    </message>
    <message>
        <source>Fehler bei Fließkommaoperation</source>
        <translation>Грешка при операция с плаваща запетая</translation>
    </message>
    <message>
        <source>Fließkommadivision durch Null</source>
        <translation>Деление на нула при плаваща запетая</translation>
    </message>
    <message>
        <source>Überlauf bei Fließkommaoperation</source>
        <translation>Препълване при операция с плаваща запетая</translation>
    </message>
    <message>
        <source>Unterlauf bei Fließkommaoperation</source>
        <translation>Твърде малък резултат при операция с плаваща запетая</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kalvex Help</source>
        <translation>Помощ за Kalvex</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Type a digit</source>
        <translation>Въвежда цифра</translation>
    </message>
    <message>
        <source>Choose the operation; a pending one is worked out first</source>
        <translation>Избира действието; започнато действие се изчислява първо</translation>
    </message>
    <message>
        <source>Work out the result; pressed again, repeat the last operation</source>
        <translation>Изчислява резултата; при повторно натискане повтаря последното действие</translation>
    </message>
    <message>
        <source>Percent of the first operand</source>
        <translation>Процент от първото число</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратен корен</translation>
    </message>
    <message>
        <source>Remove the last character typed</source>
        <translation>Изтрива последния въведен знак</translation>
    </message>
    <message>
        <source>Clear the entry, as CE does</source>
        <translation>Изчиства въведеното число, както CE</translation>
    </message>
    <message>
        <source>Clear everything but the memory, as CL does</source>
        <translation>Изчиства всичко без паметта, както CL</translation>
    </message>
    <message>
        <source>Copy the display to the clipboard</source>
        <translation>Копира дисплея в клипборда</translation>
    </message>
    <message>
        <source>Paste one amount from the clipboard (see below)</source>
        <translation>Поставя една сума от клипборда (вижте по-долу)</translation>
    </message>
    <message>
        <source>Show this help; in the help, F1 or Escape closes it</source>
        <translation>Показва тази помощ; в помощта F1 или Escape я затваря</translation>
    </message>
    <message>
        <source>Show the about box</source>
        <translation>Показва прозореца „Относно Kalvex“</translation>
    </message>
    <message>
        <source>End Kalvex</source>
        <translation>Затваря Kalvex</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мишка</translation>
    </message>
    <message>
        <source>Click on a key</source>
        <translation>Щракване върху бутон</translation>
    </message>
    <message>
        <source>Presses it; only the left button counts, and letting go off the key presses nothing</source>
        <translation>Натиска го; важи само левият бутон на мишката, а ако го пуснете извън бутона, нищо не се натиска</translation>
    </message>
    <message>
        <source>Clear the memory, recall it, store the display in it, add the display to it</source>
        <translation>Изчиства паметта, извиква я, записва дисплея в нея, добавя дисплея към нея</translation>
    </message>
    <message>
        <source>Round to two decimals, round to a whole number</source>
        <translation>Закръгля до два знака след запетаята, закръгля до цяло число</translation>
    </message>
    <message>
        <source>Change the sign</source>
        <translation>Сменя знака</translation>
    </message>
    <message>
        <source>Resting on a key</source>
        <translation>Задържане на показалеца върху бутон</translation>
    </message>
    <message>
        <source>Shows its hint, where it has one</source>
        <translation>Показва подсказката му, ако има такава</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Лента с менюта</translation>
    </message>
    <message>
        <source>%1 ends Kalvex, %2 copies the display, %3 shows the about box</source>
        <translation>%1 затваря Kalvex, %2 копира дисплея, %3 показва прозореца „Относно Kalvex“</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Paste takes one amount from the clipboard, written as on a bank statement, a spreadsheet or a price list: %1.</source>
        <translation>Поставянето взема една сума от клипборда, записана като в банково извлечение, електронна таблица или ценова листа: %1.</translation>
    </message>
    <message>
        <source>Where Kalvex differs</source>
        <translation>С какво Kalvex се различава от стария калкулатор</translation>
    </message>
    <message>
        <source>M+ keeps the exponent of a long sum whole and gives up digits at the end of the mantissa instead, so the stored number keeps its size.</source>
        <translation>M+ запазва целия порядък на дълга сума и вместо това изпуска цифри в края на мантисата, така че записаното число запазва големината си.</translation>
    </message>
    <message>
        <source>A 0 or the decimal separator typed after an operator, a result or a cleared display starts the new number: 5 * 0 = shows 0, and 3 + %1 = shows %2.</source>
        <translation>0 или десетичният разделител, въведени след действие, резултат или изчистен дисплей, започват новото число: 5 * 0 = показва 0, а 3 + %1 = показва %2.</translation>
    </message>
    <message>
        <source>Type the decimal separator, «%1»; either of the two keys types it</source>
        <translation>Въвежда десетичния разделител „%1“; всеки от двата клавиша го въвежда</translation>
    </message>
    <message>
        <source>Show or hide the tape of past calculations</source>
        <translation>Показва или скрива лентата с досегашните изчисления</translation>
    </message>
    <message>
        <source>Help; the arrow keys read it line by line</source>
        <translation>Помощ; клавишите със стрелки я четат ред по ред</translation>
    </message>
    <message>
        <source>Convert the amount shown, as the euro regulation rounds (see below)</source>
        <translation>Превръщат показаната сума със закръгляне по регламента за еврото (вижте по-долу)</translation>
    </message>
    <message>
        <source>Right click on the display or on a conversion key, or %1 on the display</source>
        <translation>Десен бутон върху дисплея или върху бутон за превръщане, или %1 върху дисплея</translation>
    </message>
    <message>
        <source>Choose the currency; Kalvex keeps the choice for its next start</source>
        <translation>Избира валутата; Kalvex запазва избора за следващото стартиране</translation>
    </message>
    <message>
        <source>The digits may be grouped by threes; €, EUR or the chosen currency&apos;s code or sign (%1) may stand at either end; a dash in place of the cents (one or two, «-» or «–») makes a whole amount. At most 14 characters. Any other text changes nothing, and Kalvex beeps.</source>
        <translation>Цифрите може да са групирани по три; €, EUR или кодът и знакът на избраната валута (%1) може да стоят в началото или в края; тире на мястото на стотинките (едно или две, „-“ или „–“) означава цяла сума. Най-много 14 знака. Всеки друг текст не променя нищо и Kalvex издава звуков сигнал.</translation>
    </message>
    <message>
        <source>For the Deutsche Mark Kalvex multiplies by the factors it was built with, the binary numbers nearest to 1/1,95583 and to 1,95583, and rounds to two decimals. For everyday amounts this gives the regulation&apos;s cents; a result of eleven digits or more can be a cent off: 50.000.000.638,43 DM gives 25.564.594.386,24 €, where the regulation gives 25.564.594.386,23 €.</source>
        <translation>За германската марка Kalvex умножава с множителите, с които е създаден – двоичните числа, най-близки до 1/1,95583 и до 1,95583 – и закръгля до два знака след запетаята. За обичайните суми това дава центовете по регламента; резултат с единадесет или повече цифри може да се различава с един цент: 50.000.000.638,43 DM дават 25.564.594.386,24 €, а по регламента 25.564.594.386,23 €.</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to two decimals. Both are worked out exactly in decimal digits.</source>
        <translation>При превръщане в евро Kalvex дели на курса и закръгля до цент по правилото за половината нагоре; от евро умножава и закръгля по същото правило до два знака след запетаята. И двете се изчисляват точно, в десетични цифри.</translation>
    </message>
    <message>
        <source>1 euro = %1 %2, the rate fixed by the Council of the European Union from %3 on (Regulation 2866/98 and its amendments); conversions follow Regulation 1103/97: no inverse rate, no rate cut short.</source>
        <translation>1 евро = %1 %2 – курсът, определен неотменимо от Съвета на Европейския съюз от %3 (Регламент 2866/98 и неговите изменения); превръщането следва Регламент 1103/97: без обратен курс и без съкращаване на курса.</translation>
    </message>
    <message>
        <source>For wages, pensions and social payments the Bulgarian euro law rounds up: whenever the third decimal is above zero, the cent goes up by one, so 2.000 leva give 1.022,59 € instead of 1.022,58 €. Choose this rounding in the currency menu; it is %1.</source>
        <translation>За заплати, пенсии и социални плащания Законът за въвеждане на еврото в Република България закръгля нагоре: когато третият знак след десетичната запетая е по-голям от нула, вторият знак се увеличава с единица, така че 2.000 лв. стават 1.022,59 € вместо 1.022,58 €. Това закръгляне се избира в менюто с валутите; в момента то е %1.</translation>
    </message>
    <message>
        <source>chosen now</source>
        <translation>избрано</translation>
    </message>
    <message>
        <source>not chosen now</source>
        <translation>неизбрано</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <source>Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro it multiplies and rounds half up to a whole %1, the currency&apos;s smallest unit. Both are worked out exactly in decimal digits.</source>
        <translation>При превръщане в евро Kalvex дели на курса и закръгля до цент по правилото за половината нагоре; от евро умножава и закръгля по същото правило до цели %1 – най-малката единица на валутата. И двете се изчисляват точно, в десетични цифри.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Comma or period (, .)</source>
        <translation>Запетая или точка (, .)</translation>
    </message>
    <message>
        <source>With the tape open, take the keyboard to its newest entry; there %1 gives it back, and %2 or the Menu key opens the entries&apos; menu</source>
        <translation>При отворена лента клавиатурата отива на най-новия запис; там %1 я връща, а %2 или клавишът за меню отваря менюто на записите</translation>
    </message>
</context>
<context>
    <name>KalvexApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Неизвестна грешка</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>clear memory</source>
        <translation>изчистване на паметта</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>делено на</translation>
    </message>
    <message>
        <source>key @</source>
        <translation>клавиш @</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>квадратен корен</translation>
    </message>
    <message>
        <source>DM to euro</source>
        <translation>DM в евро</translation>
    </message>
    <message>
        <source>read memory</source>
        <translation>извикване от паметта</translation>
    </message>
    <message>
        <source>memory recall</source>
        <translation>извикване от паметта</translation>
    </message>
    <message>
        <source>times</source>
        <translation>по</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процент</translation>
    </message>
    <message>
        <source>euro to DM</source>
        <translation>евро в DM</translation>
    </message>
    <message>
        <source>store in memory</source>
        <translation>запис в паметта</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>изчистване</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>изтриване назад</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>add to memory</source>
        <translation>добавяне към паметта</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>десетичен разделител</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>смяна на знака</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>изчистване на въведеното</translation>
    </message>
    <message>
        <source>round</source>
        <translation>закръгляне</translation>
    </message>
    <message>
        <source>round to cents</source>
        <translation>закръгляне до цент</translation>
    </message>
    <message>
        <source>round to whole number</source>
        <translation>закръгляне до цяло число</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>клавиш %1</translation>
    </message>
    <message>
        <source>keys %1</source>
        <translation>клавиши %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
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
        <translation>Kalvex  EURO-DM    безплатна програма</translation>
    </message>
    <message>
        <source>display</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>key pad</source>
        <translation>бутони</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Относно</translation>
    </message>
    <message>
        <source>Kalvex  EURO-%1    freeware</source>
        <translation>Kalvex  EURO-%1    безплатна програма</translation>
    </message>
    <message>
        <source>%1 to euro</source>
        <translation>%1 в евро</translation>
    </message>
    <message>
        <source>euro to %1</source>
        <translation>евро в %1</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Избрана валута: %1</translation>
    </message>
    <message>
        <source>%1, rounded up as for wages and pensions</source>
        <translation>%1, закръгляне нагоре като за заплати и пенсии</translation>
    </message>
    <message>
        <source>%1, rounded half up</source>
        <translation>%1, закръгляне по регламента</translation>
    </message>
    <message>
        <source>%1, as %2 does</source>
        <translation>%1, както %2</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Памет: %1</translation>
    </message>
    <message>
        <source>Memory cleared</source>
        <translation>Паметта е изчистена</translation>
    </message>
    <message>
        <source>The memory is empty</source>
        <translation>Паметта е празна</translation>
    </message>
</context>
<context>
    <name>TapeControl</name>
    <message>
        <source>The tape file %1 could not be read and could not be set aside: new entries are not saved.</source>
        <translation>Файлът на лентата %1 не можа да бъде прочетен, нито преместен настрана: новите записи не се запазват.</translation>
    </message>
    <message>
        <source>The tape file could not be read as a tape. It was kept as %1, and a new tape begins.</source>
        <translation>Файлът на лентата не можа да бъде прочетен като лента. Запазен е като %1 и започва нова лента.</translation>
    </message>
    <message>
        <source>Some lines of the tape file are no entries of a tape; they were passed over.</source>
        <translation>Някои редове във файла на лентата не са записи от лента; те бяха пропуснати.</translation>
    </message>
    <message>
        <source>Entries of the tape could not be saved: %1. If Kalvex quits now, they are lost.</source>
        <translation>Записи от лентата не можаха да бъдат запазени: %1. Ако Kalvex се затвори сега, те ще бъдат загубени.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Нов опит</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Изход въпреки това</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Бележка</translation>
    </message>
    <message>
        <source>Note on %1:</source>
        <translation>Бележка към %1:</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV за електронни таблици (*.csv)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Обикновен текст (*.txt)</translation>
    </message>
    <message>
        <source>PDF, the printed strip (*.pdf)</source>
        <translation>PDF, отпечатаната лента (*.pdf)</translation>
    </message>
    <message>
        <source>Save tape as</source>
        <translation>Запазване на лентата като</translation>
    </message>
    <message>
        <source>Kalvex tape</source>
        <translation>Лента на Kalvex</translation>
    </message>
    <message>
        <source>The tape could not be saved as %1: %2</source>
        <translation>Лентата не можа да бъде запазена като %1: %2</translation>
    </message>
    <message>
        <source>Print tape</source>
        <translation>Печат на лентата</translation>
    </message>
    <message>
        <source>The tape could not be saved: %1. Its entries stay here and are saved as soon as they can be.</source>
        <translation>Лентата не можа да бъде запазена: %1. Записите ѝ остават тук и се запазват веднага щом е възможно.</translation>
    </message>
    <message>
        <source>The tape could not be changed: %1. Try again.</source>
        <translation>Лентата не можа да бъде променена: %1. Опитайте отново.</translation>
    </message>
    <message>
        <source>another Kalvex window is using it</source>
        <translation>друг прозорец на Kalvex я използва</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 не е файл</translation>
    </message>
</context>
<context>
    <name>TapeModel</name>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <translation>по</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>делено на</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процента</translation>
    </message>
    <message>
        <source>square root of</source>
        <translation>корен квадратен от</translation>
    </message>
    <message>
        <source>memory plus</source>
        <translation>памет плюс</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>rounded is</source>
        <translation>закръглено е</translation>
    </message>
    <message>
        <source>error</source>
        <translation>грешка</translation>
    </message>
</context>
<context>
    <name>TapePanel</name>
    <message>
        <source>Copy tape</source>
        <translation>Копиране на лентата</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Ctrl+T shows or hides the tape. Double-click an entry, or press Enter on it, to take its result.</source>
        <translation>Ctrl+T показва или скрива лентата. С двойно щракване върху запис или с Enter върху него резултатът му се пренася на дисплея.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Изчистване на лентата</translation>
    </message>
    <message>
        <source>Undo clear</source>
        <translation>Отмяна на изчистването</translation>
    </message>
    <message>
        <source>Bring the cleared tape back (Ctrl+Z), until the next entry</source>
        <translation>Връща изчистената лента (Ctrl+Z) до следващия запис</translation>
    </message>
    <message>
        <source>Clear the tape; Undo clear brings it back until the next entry</source>
        <translation>Изчиства лентата; „Отмяна на изчистването“ я връща до следващия запис</translation>
    </message>
    <message>
        <source>Find an amount or a note</source>
        <translation>Търсене на сума или бележка</translation>
    </message>
    <message>
        <source>Find in the tape</source>
        <translation>Търсене в лентата</translation>
    </message>
    <message>
        <source>Type an amount or a word of a note; Enter goes to the entry found, F3 there finds the one before, Escape closes</source>
        <translation>Въведете сума или дума от бележка; Enter отива на намерения запис, F3 там намира предишния, Escape затваря</translation>
    </message>
    <message>
        <source>Copy the whole tape as text, a row each of calculation, result and unit; Ctrl+C in the list copies the selected entries</source>
        <translation>Копира цялата лента като текст, по един ред с изчисление, резултат и единица; Ctrl+C в списъка копира избраните записи</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Бележка…</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Изтриване на записа</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Търсене…</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Следващо</translation>
    </message>
    <message>
        <source>Save tape as…</source>
        <translation>Запазване на лентата като…</translation>
    </message>
    <message>
        <source>Print tape…</source>
        <translation>Печат на лентата…</translation>
    </message>
    <message>
        <source>Keep the tape when Kalvex ends</source>
        <translation>Запазване на лентата при затваряне на Kalvex</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копиране на всичко</translation>
    </message>
</context>
<context>
    <name>TapeStrip</name>
    <message>
        <source>Kalvex tape</source>
        <translation>Лента на Kalvex</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Отпечатано на %1</translation>
    </message>
    <message>
        <source>The tape is empty.</source>
        <translation>Лентата е празна.</translation>
    </message>
</context>
<context>
    <name>TapeWords</name>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Изчисление</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Бележка</translation>
    </message>
</context>
<context>
    <name>Tfabout</name>
    <message>
        <source>About Kalvex</source>
        <translation>Относно Kalvex</translation>
    </message>
    <message>
        <source>Kalvex logo</source>
        <translation>Логото на Kalvex</translation>
    </message>
    <message>
        <source>A pocket calculator showing a euro sign, beside the words KALVEX and EURO-DM</source>
        <translation>Джобен калкулатор със знака на еврото до думите KALVEX и EURO-DM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the about box</source>
        <translation>Затваря прозореца „Относно Kalvex“</translation>
    </message>
    <message>
        <source>Kalvex Version %1</source>
        <translation>Kalvex, версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2001 The Kalvex Authors</source>
        <translation>Copyright © 2001 Авторите на Kalvex</translation>
    </message>
    <message>
        <source>Kalvex is free software under the MIT License.</source>
        <translation>Kalvex е свободен софтуер с лиценз MIT.</translation>
    </message>
    <message>
        <source>Homepage: %1</source>
        <translation>Уебсайт: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Имейл: %1</translation>
    </message>
    <message>
        <source>Need a program written? We take on work.</source>
        <translation>Трябва ви програма? Ще я напишем.</translation>
    </message>
</context>
</TS>
