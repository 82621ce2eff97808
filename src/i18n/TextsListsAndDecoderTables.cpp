// Shared texts of list modes, decoder-table headings, icon-button help tags,
// signal words, icon pop-up items and mfx captions.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
// The list's drag-reorder item names the mode it switches to.
constexpr LanguageTexts ModusDragReorder{u"Set mode 'enable drag reordering of the list'", u"Activez la réorganisation de la liste en faisant glisser la souris", u"Setze Modus 'Neuordnen per Mausverschiebung'", u"Abilitare il riordinamento dell'elenco con il topo trascinando", u"Schakel in de volgorde van de lijst met de muis te slepen", u"Aktivera ordna om listan genom att dra musen", u"Habilitar la reordenación de la lista por el ratón arrastrando", u"Giver mulighed for genbestilling af listen ved at trække musen", u"Permitir a reordenação da lista de arrastar do mouse", u"Aktiver etterbestilling av listen av musen å dra", u"マウスでドラッグしての一覧の並べ替えを有効にします"};
// The counterpart of ModusDragReorder. In both rows only the English and German columns quote the
// mode's name in single quotes; the other languages phrase the switch as an action on the list.
constexpr LanguageTexts ModusEditingAll{u"Set mode 'full editing'", u"Placez au plein mode d'édition", u"Setze Modus 'Alles editierbar'", u"Abilitare la modifica completa della lista", u"De volledige opmaak van de lijst inschakelen", u"Aktivera fullständig redigering av listan", u"Habilitar la edición completa de la lista", u"Aktivere fuld redigering af listen", u"Habilitar a edição completa da lista", u"Aktiver redigering av listen", u"完全のリストの編集を有効にします"};
// Trigger, Condition and Effect each carry all thirteen columns, Polish and Hungarian included.
// Each is a single word in every column.
constexpr LanguageTexts Trigger{u"Trigger", u"Déclencheur", u"Auslöser", u"Trigger", u"Trigger", u"Utlösare", u"Gatillo", u"Udløser", u"Gatilho", u"Utløseren", u"トリガー", u"Cyngiel", u"Ravasz"};
constexpr LanguageTexts Condition{u"Condition", u"État", u"Bedingung", u"Condizione", u"Conditie", u"Tillstånd", u"Condición", u"Tilstand", u"Condição", u"Tilstand", u"調子", u"Warunek", u"Feltétel"};
constexpr LanguageTexts Effect{u"Effect", u"Effet", u"Effekt", u"Effetto", u"Effect", u"Effekt", u"Efecto", u"Effekt", u"Efeito", u"Effekt", u"効果", u"Efekt", u"Hatás"};
// Name through Size end with the Japanese column and have no Polish or Hungarian text.
constexpr LanguageTexts Name{u"Name", u"Nom", u"Name", u"Nome", u"Naam", u"Namn", u"Nombre", u"Navn", u"Nome", u"Navn", u"名前"};
// The French, Italian, Dutch and Portuguese columns keep the English spelling.
constexpr LanguageTexts Volume{u"Volume", u"Volume", u"Lautstärke", u"Volume", u"Volume", u"Volym", u"Volumen", u"Bind", u"Volume", u"Volum", u"ボリューム"};
constexpr LanguageTexts Group{u"Group", u"Groupe", u"Gruppe", u"Gruppo", u"Groep", u"Gruppen", u"Grupo", u"Gruppe", u"Grupo", u"Gruppe", u"グループ"};
constexpr LanguageTexts Pulse{u"Pulse", u"Impulsion", u"Moment", u"Pulse", u"Puls", u"Puls", u"Pulso", u"Puls", u"Pulso", u"Puls", u"パルス"};
constexpr LanguageTexts Value{u"Value", u"Valeur", u"Wert", u"Valore", u"Waarde", u"Värde", u"Valor", u"Værdi", u"Valor", u"Vurdere", u"価値"};
constexpr LanguageTexts Size{u"Size", u"Taille", u"Größe", u"Dimensione", u"Grootte", u"Omfång", u"Tamaño", u"Omfang", u"Tamanho", u"Omfang", u"サイズ"};
// Thirteen columns. Every column but German starts lower-case; German capitalises because the
// phrase opens with a noun.
constexpr LanguageTexts SelectDecoderType{u"select type of decoder", u"sélectionner le type de décodeur", u"Decoder-Typ auswählen", u"elezionare il tipo di decodificatore", u"selecteer het type decoder", u"välj typ av avkodare", u"seleccione el tipo de decodificador", u"vælg type dekoder", u"selecione o tipo de decodificador", u"velg type dekoder", u"デコーダの種類を選択", u"wybierz typ dekodera", u"válassza ki a dekóder típusát"};
// Lower-case in every European column except German, which also opens with a noun, as in
// SelectDecoderType.
constexpr LanguageTexts PlaySound{u"play the sound", u"faire le son", u"Ton abspielen", u"riprodurre il suono", u"geluid spelen", u"ljudet", u"reproducir el sonido", u"afspille lyden", u"reproduzir o som", u"spille av lyden", u"サウンドの再生します"};
// Capitalised and with no trailing full stops, unlike ShowHelpText below.
constexpr LanguageTexts Actualize{u"Actualize", u"Actualiser", u"Aktualisieren", u"Aggiornare", u"Actualiseren", u"Uppdatering", u"Actualizar", u"Opdatering", u"Atualizar", u"Oppdatering", u"更新"};
// Three full stops, not an ellipsis.
constexpr LanguageTexts ShowHelpText{u"Show help text...", u"Aide-text...", u"Hilfe-Text...", u"Testi di aiuto...", u"Helpende teksten...", u"Hjälp-text...", u"Texto de ayuda...", u"Hjælp-tekst...", u"Texto de ajuda...", u"Hjelpeteksten...", u"支援のテキストを表示します..."};
// Paired with Vorsignal. Both are capitalised in every column, and the two differ in each
// language, for example German Hauptsignal against Vorsignal.
constexpr LanguageTexts Hauptsignal{u"Home signal", u"Signal d'exécution", u"Hauptsignal", u"Segnale principale", u"Hoofdsein", u"Huvudsignal", u"Señal principal", u"Hovedsignal", u"Sinal principal", u"Hovedsignal", u"ホーム信号"};
constexpr LanguageTexts Vorsignal{u"Distant signal", u"Signal d'annonce", u"Vorsignal", u"Segnale di avviso", u"Voorsein", u"Försignal", u"Señal de aviso", u"Försignal", u"Sinal de alerta", u"Försignal", u"遠方信号機"};
// Thirteen columns. Several languages word it as cancelling the selection rather than deselecting
// each item.
constexpr LanguageTexts DeselectAll{u"Deselect all", u"Annuler la sélection", u"Auswahl aufheben", u"Cancella la selezione", u"Selectie annuleren", u"Avmarkera alla", u"Cancelar selección", u"Fravælg alle", u"Cancelar a seleção", u"Opphev alle", u"すべての選択を解除", u"Odznacz wszystkie", u"Kiválasztás törlése"};
// Lengths vary widely: the French column is several times longer than the English one. A place
// that shows this text must leave room for the longest column.
constexpr LanguageTexts ZoomDefault{u"Default zoom value", u"Dimension d'illustration sur une valeur standard", u"Darstellungsmaßstab auf Standardwert", u"Dimensione del display di default", u"Standaard Zoom waarde", u"Standardzoomvärde", u"Zoom predeterminado", u"Standard zoom", u"Valor de zoom padrão", u"Standard zoom", u"標準ズーム値"};
// Lower-case in every European column except German, where the noun is capitalised.
constexpr LanguageTexts Graphic{u"graphic", u"graphisme", u"Grafik", u"grafica", u"grafisch", u"grafisk", u"gráfico", u"grafisk", u"gráfico", u"grafisk", u"グラフィック"};
// Lower-case in every European column. The Japanese column is a full phrase rather than a single
// word.
constexpr LanguageTexts EditingAsMenuitem{u"editing", u"éditer", u"editieren", u"modifica", u"bewerken", u"redigera", u"editar", u"rediger", u"editar", u"redigere", u"値を編集します"};
// A menu caption: "&&" shows one ampersand. The other languages only say deactivate.
constexpr LanguageTexts Desaktivate{u"clear && disable", u"désactiver", u"deaktivieren", u"disattivare", u"deactiveren", u"deaktivera", u"desactivarse", u"deaktivere", u"desabilitar", u"deaktivere", u"非活性化する"};
constexpr LanguageTexts FunctionRange{u"Function range", u"Gamme de fonctions", u"Funktionsbereich", u"Gamma di funzioni", u"Bereik van functies", u"Utbud av funktioner", u"Rango de funciones", u"Række funktioner", u"Gama de funções", u"Funksjonen utvalg", u"機能範囲"};
// Lower-case in every European column and holds no marker for a value, so the byte itself is shown
// elsewhere.
constexpr LanguageTexts SendByte{u"send byte", u"envoyer l'octet", u"sende Byte", u"inviare byte", u"stuur byte", u"skicka byte", u"enviar byte", u"send byte", u"enviar byte", u"send byte", u"バイトを送る"};
// Lower-case in every European column.
constexpr LanguageTexts NoChanges{u"no change", u"aucune modification", u"keine Änderung", u"nessuna variazione", u"geen verandering", u"ingen ändring", u"sin cambios", u"ingen ændring", u"sem alteração", u"inga endring", u"変更しない"};
// Thirteen columns, Polish and Hungarian included.
constexpr LanguageTexts ClearAllMarkings{u"Clear all markings", u"Effacer les marques", u"Markierungen löschen", u"Eliminare i segni", u"Verwijder de markeringen", u"Radera alla markeringar", u"Borrar las marcas", u"Slette alle markeringer", u"Excluir as marcações", u"Slette alle markeringer", u"すべてのマーキングを消去", u"Usuń wszystkie oznaczenia", u"Törölje az összes jelölést"};
// Lower-case in every European column, like ReadOnly.
constexpr LanguageTexts LongAddress{u"long address", u"adresse longue", u"lange Adresse", u"indirizzo lungo", u"lang adres", u"lång adress", u"dirección larga", u"lang adresse", u"endereço longo", u"lang adresse", u"長い住所"};
constexpr LanguageTexts Licht{u"Light", u"Lumiàre", u"Licht", u"Luce", u"Licht", u"Ljus", u"Luz", u"Lys", u"Luz", u"Lys", u"光"};
// Lower-case in every European column; the Swedish column includes a verb.
constexpr LanguageTexts ReadOnly{u"read only", u"lecture seulement", u"nur lesbar", u"sola lettura", u"alleen-lezen", u"är skrivskyddad", u"sólo lectura", u"kun visning", u"somente leitura", u"kun les", u"読取専用"};
// clang-format on
} // namespace texts

// Every row above has an entry here, and this file has no method written out by hand.
ZELM_TEXT_LOOKUP(ModusDragReorder)
ZELM_TEXT_LOOKUP(ModusEditingAll)
ZELM_TEXT_LOOKUP(Trigger)
ZELM_TEXT_LOOKUP(Condition)
ZELM_TEXT_LOOKUP(Effect)
ZELM_TEXT_LOOKUP(Name)
ZELM_TEXT_LOOKUP(Volume)
ZELM_TEXT_LOOKUP(Group)
ZELM_TEXT_LOOKUP(Pulse)
ZELM_TEXT_LOOKUP(Value)
ZELM_TEXT_LOOKUP(Size)
ZELM_TEXT_LOOKUP(SelectDecoderType)
ZELM_TEXT_LOOKUP(PlaySound)
ZELM_TEXT_LOOKUP(Actualize)
ZELM_TEXT_LOOKUP(ShowHelpText)
ZELM_TEXT_LOOKUP(Hauptsignal)
ZELM_TEXT_LOOKUP(Vorsignal)
ZELM_TEXT_LOOKUP(DeselectAll)
ZELM_TEXT_LOOKUP(ZoomDefault)
ZELM_TEXT_LOOKUP(Graphic)
ZELM_TEXT_LOOKUP(EditingAsMenuitem)
ZELM_TEXT_LOOKUP(Desaktivate)
ZELM_TEXT_LOOKUP(FunctionRange)
ZELM_TEXT_LOOKUP(SendByte)
ZELM_TEXT_LOOKUP(NoChanges)
ZELM_TEXT_LOOKUP(ClearAllMarkings)
ZELM_TEXT_LOOKUP(LongAddress)
ZELM_TEXT_LOOKUP(Licht)
ZELM_TEXT_LOOKUP(ReadOnly)
