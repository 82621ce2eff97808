// A row per text, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese. The help
// tags other than English and the French and German only-selected help tag
// are our own wording; every other text is the sheet's own.
#include "backup/SheetValueRecalcTexts.h"

#include "i18n/TextMethod.h"

namespace {
// clang-format off
constexpr LanguageTexts TitleSensors{u"Recalculating the sensor addresses for all elements of the switchboard", u"Recalculer les adresses de sondes pour tous les éléments du TCO", u"Bei allen Elementen des GBS die Rückmelderadressen ändern", u"Ricalcolo gli indirizzi dei sensori per tutti gli elementi del quadro do controllo", u"Herberekening van de sensor-adressen voor alle elementen van het schakelbord", u"Omberäkna sensor adresserna för alla element i växeln", u"Recalculando las direcciones del sensor para todos los elementos del tablero de distribución", u"Genberegne sensor-adresser for alle elementer i oversigten", u"Recalcular os endereços de sensor para todos os elementos do quadro", u"Omberegne sensor adressene for alle elementene på sentralbordet", u"スイッチ ボードのすべての要素のアドレスはセンサーの再計算"};
// Goes to titleAccessories, as the sensor title above goes to titleSensors. Like every table here
// except the only-selected help, it holds eleven texts, one per language in the column order given
// at the top, so index 1 is French and index 2 German.
constexpr LanguageTexts TitleAccessories{u"Recalculating the accessory addresses for all elements of the switchboard", u"Recalculer les adresses d'accessoires pour tous les éléments du TCO", u"Bei allen Elementen des GBS die Magnetartikeladressen ändern", u"Ricalcolo gli indirizzi di accessori per tutti gli elementi del quadro do controllo", u"Herberekening van de accessoire adressen voor alle elementen van het schakelbord", u"Omberäkna tillbehör adresserna för alla element i växeln", u"Recalculando las direcciones de accesorias para todos los elementos del tablero de distribución", u"Genberegne tilbehør adresserne for alle elementer i oversigten", u"Recalculando os acessórios endereços para todos os elementos do quadro", u"Omberegne tilbehør adressene for alle elementene på sentralbordet", u"配電盤のすべての要素のためのアクセサリーアドレスを再計算"};
// The caption of the control that starts the recalculation; forLanguage copies it into
// recalcCaption.
constexpr LanguageTexts RecalcCaption{u"Recalc addresses", u"Recalculer adresses", u"Adressen ändern", u"Ricalcolo indirizzi", u"Herberekenen adressen", u"Beräkna om adresser", u"Recálculo de direcciones", u"Genberegne adresser", u"Recalcular endereços", u"Omberegne adresser", u"アドレスを再計算"};
// The label of the sensor row in the choice of address kind; it goes to sensorRow.
constexpr LanguageTexts SensorRow{u"Sensor addresses", u"Adresses des sondes", u"Rückmeldeadressen", u"Indirizzi di sensore", u"Sensor adressen", u"Sensor adresserna", u"Direcciones del sensor", u"Sensor adresserne", u"Endereços de sensor", u"Sensor adressene", u"センサーのアドレス"};
// The label of the accessory row in the same choice; it goes to accessoryRow.
constexpr LanguageTexts AccessoryRow{u"Accessory addresses", u"Adresses des accessoires", u"Magnetartikeladressen", u"Indirizzi di accessori", u"Accessoire adressen", u"Tillbehör adresserna", u"Direcciones de accesorias", u"Tilbehør adresserne", u"Endereços de acessórios", u"Tilbehør adressene", u"アクセサリアドレス"};
// The caption of the option that limits the change to the selected lines. forLanguage copies it
// into onlySelectedCaption and also uses it as the help tag for every language except French and
// German.
constexpr LanguageTexts OnlySelectedCaption{u"recalculate only selected (highlighted) lines", u"recalculer seulement les lignes sélectionnées", u"ändere nur die ausgewählten Zeilen", u"ricalcolare solo le linee selezionate", u"herberekenen alleen geselecteerd (gemarkeerd) lijnen", u"räkna om endast utvalda (markerade) linjer", u"recalcular (resaltados) líneas seleccionadas", u"genberegne kun udvalgte (fremhævet) linjer", u"recalcular somente selecionado (realçado) linhas", u"omberegne bare utvalgte (markerte) linjer", u"唯一の選択した行を再計算"};
// Only French and German have a help tag of their own here; the others show the caption.
constexpr LanguageTexts OnlySelectedHelp{u"", u"restriction sur les lignes sélectionnées de la table", u"Eingrenzung auf die ausgewählten Zeilen der Tabelle"};

// The help tag of the control that chooses between sensor and accessory addresses; it goes to
// addressKindHelp.
constexpr LanguageTexts AddressKindHelp{u"here you must select a type of addresses first", u"choisissez d'abord ici un type d'adresses", u"hier zuerst die Art der Adressen auswählen", u"qui si deve prima selezionare un tipo di indirizzi", u"kies hier eerst een soort adressen", u"här måste du först välja en typ av adresser", u"aquí primero debe seleccionar un tipo de direcciones", u"her skal du først vælge en type adresser", u"aqui deve primeiro selecionar um tipo de endereços", u"her må du først velge en type adresser", u"最初にここでアドレスの種類を選択してください"};
// The help tag of the field holding the first address of the range; it goes to startHelp.
constexpr LanguageTexts StartHelp{u"starting address of the range to be changed", u"adresse de début de la plage à modifier", u"Anfangsadresse des zu ändernden Bereichs", u"indirizzo iniziale dell'intervallo da modificare", u"beginadres van het te wijzigen bereik", u"startadress för intervallet som ska ändras", u"dirección inicial del rango a cambiar", u"startadresse for det område, der skal ændres", u"endereço inicial do intervalo a alterar", u"startadresse for området som skal endres", u"変更する範囲の開始アドレス"};
// The help tag of the field holding the last address of the range, which also tells what happens
// when that field is left blank; it goes to endHelp.
constexpr LanguageTexts EndHelp{u"ending address of the range to be changed; if nothing is entered here, then the recalculation will go up to the highest available address", u"adresse de fin de la plage à modifier ; si rien n'est saisi ici, le recalcul va jusqu'à la plus haute adresse disponible", u"Endadresse des zu ändernden Bereichs; ist hier nichts eingetragen, wird bis zur höchsten vorhandenen Adresse geändert", u"indirizzo finale dell'intervallo da modificare; se qui non si inserisce nulla, il ricalcolo arriva fino all'indirizzo più alto disponibile", u"eindadres van het te wijzigen bereik; als hier niets wordt ingevuld, loopt de herberekening tot het hoogste beschikbare adres", u"slutadress för intervallet som ska ändras; om inget anges här går omräkningen upp till den högsta tillgängliga adressen", u"dirección final del rango a cambiar; si no se introduce nada aquí, el recálculo llega hasta la dirección más alta disponible", u"slutadresse for det område, der skal ændres; hvis intet indtastes her, går genberegningen op til den højeste tilgængelige adresse", u"endereço final do intervalo a alterar; se nada for introduzido aqui, o recálculo vai até ao endereço mais alto disponível", u"sluttadresse for området som skal endres; hvis ingenting fylles inn her, går omberegningen opp til den høyeste tilgjengelige adressen", u"変更する範囲の終了アドレス。ここに何も入力しないと、使用可能な最大のアドレスまで再計算します"};
// The help tag of the field holding the amount added to each address; it goes to valueHelp.
constexpr LanguageTexts ValueHelp{u"the value to be added", u"la valeur à ajouter", u"der zu addierende Wert", u"il valore da aggiungere", u"de op te tellen waarde", u"värdet som ska adderas", u"el valor a sumar", u"den værdi, der skal lægges til", u"o valor a adicionar", u"verdien som skal legges til", u"加算する値"};
// The help tag of the control that allows an end address for the range; it goes to
// logicalConnectionHelp.
constexpr LanguageTexts LogicalConnectionHelp{u"enables the definition of an address terminating the range of addresses to be changed", u"permet de définir une adresse qui termine la plage d'adresses à modifier", u"erlaubt die Angabe einer Adresse, die den zu ändernden Adressbereich abschließt", u"consente di definire un indirizzo che chiude l'intervallo di indirizzi da modificare", u"maakt het mogelijk een adres op te geven dat het te wijzigen adresbereik afsluit", u"gör det möjligt att ange en adress som avslutar adressintervallet som ska ändras", u"permite definir una dirección que cierra el rango de direcciones a cambiar", u"gør det muligt at angive en adresse, der afslutter det adresseområde, der skal ændres", u"permite definir um endereço que termina o intervalo de endereços a alterar", u"gjør det mulig å angi en adresse som avslutter adresseområdet som skal endres", u"変更するアドレス範囲を終了するアドレスを指定できるようにします"};
// The help tag of the control that allows adding or subtracting a value; it goes to
// mathOperationHelp.
constexpr LanguageTexts MathOperationHelp{u"enables the addition/subtraction of values to the address", u"permet d'ajouter ou de soustraire une valeur à l'adresse", u"erlaubt das Addieren/Subtrahieren eines Wertes zur Adresse", u"consente di aggiungere/sottrarre valori all'indirizzo", u"maakt het optellen/aftrekken van waarden bij het adres mogelijk", u"gör det möjligt att addera/subtrahera värden till adressen", u"permite sumar/restar valores a la dirección", u"gør det muligt at lægge værdier til eller trække dem fra adressen", u"permite adicionar/subtrair valores ao endereço", u"gjør det mulig å legge til/trekke fra verdier på adressen", u"アドレスへの値の加算・減算を有効にします"};
// clang-format on
} // namespace

// Fills each field from its own table with one language index. A change of language therefore
// means building a new value, not editing an existing one.
SheetValueRecalcTexts SheetValueRecalcTexts::forLanguage(qint64 language)
{
    // Starts as a default value. All thirteen fields are assigned below, in the order the struct
    // declares them.
    SheetValueRecalcTexts texts;
    texts.titleSensors = pick(TitleSensors, language);
    texts.titleAccessories = pick(TitleAccessories, language);
    texts.recalcCaption = pick(RecalcCaption, language);
    texts.sensorRow = pick(SensorRow, language);
    texts.accessoryRow = pick(AccessoryRow, language);
    texts.addressKindHelp = pick(AddressKindHelp, language);
    texts.startHelp = pick(StartHelp, language);
    texts.endHelp = pick(EndHelp, language);
    texts.valueHelp = pick(ValueHelp, language);
    // This must come before onlySelectedHelp, because that line copies this caption for every
    // language except French and German.
    texts.onlySelectedCaption = pick(OnlySelectedCaption, language);
    // Only index 1 (French) and index 2 (German) read OnlySelectedHelp. Index 0 and every index
    // from 3 on take the caption picked just above; for example, language 3 gets the index-3
    // caption as its help tag.
    texts.onlySelectedHelp = language == 1 || language == 2 ? pick(OnlySelectedHelp, language) : texts.onlySelectedCaption;
    texts.logicalConnectionHelp = pick(LogicalConnectionHelp, language);
    texts.mathOperationHelp = pick(MathOperationHelp, language);
    return texts;
}
