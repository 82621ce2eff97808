/*
 * Builds the two-tab help window for mfx/M4 CV programming: a tab panel whose two pages carry
 * fixed-size labels, one page of M4 help and one of mouse help for the speed-table graphic. The
 * place tables give each label's tab, window position, size and font, and a CVHelpTexts bundle
 * gives one language's texts in the same order. The constructor creates the labels, places them
 * and fills them; placeLabels runs again each time the window is shown, and AdjustToLanguage
 * rewrites every caption and label from the current language.
 */
#include "decoder/WindowCVprogHelp.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/LayoutFont.h"
#include "core/SingleInstance.h"
#include "core/Sonderzeichen.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Where a label sits in the window, and on which tab.
struct CVHelpLabelPlace
{
    // Index into the panel's pages: 0 is the page whose caption is tabs[0], 1 the page captioned
    // tabs[1].
    int tab;
    // Position in content() coordinates, which placeLabels turns into page coordinates; width and
    // height fix the label's size, and a height above 18 turns on word wrap.
    int x, y, width, height;
    // Font size and weight, handed to setLayoutFont.
    int points;
    bool bold;
};

// The four M4-page labels in the order of CVHelpTexts::m4cv: three paragraphs stacked down the
// page, the 140-high one for the long profile text, then a 12-point bold closing line.
constexpr CVHelpLabelPlace kM4CVPlaces[4] = {
    {0, 30, 50, 400, 40, 10, false},
    {0, 30, 90, 400, 60, 10, false},
    {0, 30, 150, 400, 140, 10, false},
    {0, 30, 300, 400, 40, 12, true},
};

// The ten mouse-page labels in the order of CVHelpTexts::speedTable. Entries 0 and 5 are 18-high
// bold headings, which stay on one line; the rest come in pairs, a gesture at x 33 and its effect
// beside it at x 158 on the same row, e.g. entries 1 and 2 both at y 69. Entry 7 is 50 high for
// the longer drag text.
constexpr CVHelpLabelPlace kSpeedTablePlaces[10] = {
    {1, 28, 50, 405, 18, 12, true},   {1, 33, 69, 120, 32, 10, false},  {1, 158, 69, 275, 30, 10, false},
    {1, 33, 104, 120, 32, 10, false}, {1, 158, 104, 275, 30, 10, false}, {1, 28, 151, 405, 18, 12, true},
    {1, 33, 171, 120, 32, 10, false}, {1, 158, 171, 275, 50, 10, false}, {1, 33, 225, 120, 32, 10, false},
    {1, 158, 225, 275, 30, 10, false},
};

// One language's texts.
struct CVHelpTexts
{
    // Goes only into the window title, never into a label.
    QString title;
    // Captions of tab 0 and tab 1; the first one also goes into the window title.
    QString tabs[2];
    // Mouse-page texts, index for index with kSpeedTablePlaces: headings at 0 and 5, and after
    // each gesture the text of what it does.
    QString speedTable[10];
    // M4-page texts, index for index with kM4CVPlaces.
    QString m4cv[4];
};

// The speed-curve gestures are this program's: the secondary button opens the
// menu and Ctrl + drag exports the graphic.
CVHelpTexts englishTexts()
{
    return {QStringLiteral("Help"),
            {QStringLiteral("M4-CV-Programming"), QStringLiteral("Using mouse")},
            {QStringLiteral("Within speed table graphic"), QStringLiteral("single mouse click"),
             QStringLiteral("placing the rectangle, which is indicating the CV-value, to the position of the mouse "
                            "pointer within the graphic."),
             QStringLiteral("right mouse click"), QStringLiteral("bringing a contextual popupmenu to front."),
             QStringLiteral("Drag & Drop"), QStringLiteral("mouse dragging"),
             QStringLiteral("moving the rectangle up and down, which is below the mouse pointer, changing "
                            "simultaneously the corresponding CV-value."),
             QStringLiteral("CTRL + mouse drag"),
             QStringLiteral("exporting the entire graphic via drag & drop to another application.")},
            {QStringLiteral("The program supports mfx/M4 CV-programming only with the following digital central "
                            "units: Mrkl. CS2/CS3/CS3+ and CC-Schnitte-2."),
             QStringLiteral("The decoder which should be read/written must be in a locomotive on the programming "
                            "track. The writing of CV-values lasts longer than the reading."),
             QStringLiteral("There exist different mfx/M4-decoder-profiles. All of them are starting with root "
                            "informations in CV '0'. mfx/M4-CVs can contain up to 64 bytes, counted from index '0' "
                            "to index '63'. It is therefore necessary, before reading or writing CVs, that the "
                            "decoder profile has to be identified. To do so, please press the button 'Read' in the "
                            "section 'M4 Profile'. Once the profile is successfully recognized, the CVs and their "
                            "indices of all identified parameters can be read or written."),
             QStringLiteral("CV-programming by means of this program is done entirely at your own risk!")}};
}

// The French, German and Italian bundles are joined from literal pieces with Sonderzeichen values
// spliced between them; each piece must stay in its place, because every array entry becomes
// exactly one label's text.
CVHelpTexts frenchTexts()
{
    using S = Sonderzeichen;
    return {QStringLiteral("Aide"),
            {QStringLiteral("M4-CV-Programmation"), QStringLiteral("Avec souris")},
            {QStringLiteral("Dans le graphique de la table de vitesse"), QStringLiteral("simple clic de souris"),
             QStringLiteral("place le rectangle qui indique la valeur du CV ") + S::ckag
                 + QStringLiteral(" la position du pointeur dans le graphique."),
             QStringLiteral("clic droit de souris"),
             QStringLiteral("fait appara") + S::ckic + QStringLiteral("tre un menu contextuel."),
             QStringLiteral("Drag & Drop"), QStringLiteral("glisser avec la souris"),
             QStringLiteral("d") + S::ckea + QStringLiteral("place vers le haut ou vers le bas le rectangle sous le "
                                                           "pointeur et change en m")
                 + S::ckec + QStringLiteral("me temps la valeur du CV correspondant."),
             QStringLiteral("CTRL + glisser avec la souris"),
             QStringLiteral("exporte tout le graphique par glisser-d") + S::ckea
                 + QStringLiteral("poser vers une autre application.")},
            {QStringLiteral("Le programme ne permet la programmation des CV mfx/M4 qu'avec les centrales num")
                 + S::ckea + QStringLiteral("riques suivantes : Mrkl. CS2/CS3/CS3+ et CC-Schnitte-2."),
             QStringLiteral("Le d") + S::ckea + QStringLiteral("codeur ") + S::ckag
                 + QStringLiteral(" lire ou ") + S::ckag + QStringLiteral(" ") + S::ckea
                 + QStringLiteral("crire doit se trouver dans une locomotive sur la voie de programmation. L'")
                 + S::ckea + QStringLiteral("criture des valeurs de CV dure plus longtemps que la lecture."),
             QStringLiteral("Il existe diff") + S::ckea + QStringLiteral("rents profils de d") + S::ckea
                 + QStringLiteral("codeurs mfx/M4. Tous commencent par les informations de base dans le CV '0'. "
                                  "Un CV mfx/M4 peut contenir jusqu'")
                 + S::ckag + QStringLiteral(" 64 octets, compt") + S::ckea
                 + QStringLiteral("s de l'index '0' ") + S::ckag
                 + QStringLiteral(" l'index '63'. Avant de lire ou d'") + S::ckea
                 + QStringLiteral("crire des CV, il faut donc identifier le profil du d") + S::ckea
                 + QStringLiteral("codeur. Pour cela, appuyez sur le bouton 'Lire' dans la section 'Profil M4'. "
                                  "Une fois le profil reconnu, les CV et les index de tous les param")
                 + S::ckeg + QStringLiteral("tres identifi") + S::ckea
                 + QStringLiteral("s peuvent ") + S::ckec + QStringLiteral("tre lus ou ") + S::ckea
                 + QStringLiteral("crits."),
             QStringLiteral("La programmation des CV au moyen de ce programme se fait enti") + S::ckeg
                 + QStringLiteral("rement ") + S::ckag + QStringLiteral(" vos propres risques !")}};
}

// Chosen for language 2.
CVHelpTexts germanTexts()
{
    using S = Sonderzeichen;
    return {QStringLiteral("Hilfe"),
            {QStringLiteral("M4-CV-Programmierung"), QStringLiteral("Maussteuerung")},
            {QStringLiteral("Innerhalb der Fahrstufentabellen-Grafik"), QStringLiteral("einfacher Mausklick"),
             QStringLiteral("setzt das Rechteck, das den CV-Wert anzeigt, an die Position des Mauszeigers in der "
                            "Grafik."),
             QStringLiteral("rechter Mausklick"), QStringLiteral("holt ein Kontextmen") + S::ckue
                 + QStringLiteral(" nach vorne."),
             QStringLiteral("Drag & Drop"), QStringLiteral("Maus ziehen"),
             QStringLiteral("bewegt das Rechteck unter dem Mauszeiger auf und ab und ") + S::ckae
                 + QStringLiteral("ndert gleichzeitig den zugeh") + S::ckoe + QStringLiteral("rigen CV-Wert."),
             QStringLiteral("STRG + Maus-Drag"),
             QStringLiteral("exportiert die gesamte Grafik per Drag & Drop in ein anderes Programm.")},
            {QStringLiteral("Das Programm unterst") + S::ckue
                 + QStringLiteral("tzt die mfx/M4-CV-Programmierung nur mit den folgenden Digitalzentralen: "
                                  "Mrkl. CS2/CS3/CS3+ und CC-Schnitte-2."),
             QStringLiteral("Der Decoder, der gelesen oder geschrieben werden soll, muss sich in einer Lok auf dem "
                            "Programmiergleis befinden. Das Schreiben von CV-Werten dauert l")
                 + S::ckae + QStringLiteral("nger als das Lesen."),
             QStringLiteral("Es gibt verschiedene mfx/M4-Decoderprofile. Alle beginnen mit den Grundinformationen in "
                            "CV '0'. mfx/M4-CVs k")
                 + S::ckoe
                 + QStringLiteral("nnen bis zu 64 Bytes enthalten, gez") + S::ckae
                 + QStringLiteral("hlt von Index '0' bis Index '63'. Deshalb muss vor dem Lesen oder Schreiben von "
                                  "CVs das Decoderprofil erkannt werden. Dazu bitte den Knopf 'Lesen' im Bereich "
                                  "'M4-Profil' dr")
                 + S::ckue
                 + QStringLiteral("cken. Sobald das Profil erkannt ist, k") + S::ckoe
                 + QStringLiteral("nnen die CVs und ihre Indizes aller erkannten Parameter gelesen oder geschrieben "
                                  "werden."),
             QStringLiteral("Die CV-Programmierung mit diesem Programm erfolgt ganz auf eigene Gefahr!")}};
}

// Chosen for language 3.
CVHelpTexts italianTexts()
{
    using S = Sonderzeichen;
    return {QStringLiteral("Aiuto"),
            {QStringLiteral("M4-CV-Programmazione"), QStringLiteral("Con topo")},
            {QStringLiteral("Nel grafico della tabella di velocit") + S::ckag,
             QStringLiteral("singolo clic del mouse"),
             QStringLiteral("posiziona il rettangolo che indica il valore del CV nel punto del puntatore nel "
                            "grafico."),
             QStringLiteral("clic destro del mouse"), QStringLiteral("porta in primo piano un menu contestuale."),
             QStringLiteral("Drag & Drop"), QStringLiteral("trascinare con il mouse"),
             QStringLiteral("sposta in alto e in basso il rettangolo sotto il puntatore, cambiando "
                            "contemporaneamente il valore del CV corrispondente."),
             QStringLiteral("CTRL + trascinare con il mouse"),
             QStringLiteral("esporta l'intero grafico con drag & drop in un'altra applicazione.")},
            {QStringLiteral("Il programma supporta la programmazione dei CV mfx/M4 solo con le seguenti centrali "
                            "digitali: Mrkl. CS2/CS3/CS3+ e CC-Schnitte-2."),
             QStringLiteral("Il decoder da leggere o scrivere deve trovarsi in una locomotiva sul binario di "
                            "programmazione. La scrittura dei valori dei CV dura pi")
                 + S::ckug + QStringLiteral(" a lungo della lettura."),
             QStringLiteral("Esistono diversi profili di decoder mfx/M4. Tutti iniziano con le informazioni di base "
                            "nel CV '0'. Un CV mfx/M4 pu")
                 + S::ckog
                 + QStringLiteral(" contenere fino a 64 byte, contati dall'indice '0' all'indice '63'. Prima di "
                                  "leggere o scrivere i CV ") + S::ckeg
                 + QStringLiteral(" quindi necessario identificare il profilo del decoder. Per farlo, premere il "
                                  "pulsante 'Leggi' nella sezione 'Profilo M4'. Una volta riconosciuto il profilo, i "
                                  "CV e gli indici di tutti i parametri identificati possono essere letti o scritti."),
             QStringLiteral("La programmazione dei CV con questo programma avviene interamente a proprio rischio!")}};
}

// Chosen for language 4; written as whole literals, as the English texts are.
CVHelpTexts dutchTexts()
{
    return {QStringLiteral("Hulp"),
            {QStringLiteral("M4-CV-programmering"), QStringLiteral("Hoe de muis te gebruiken")},
            {QStringLiteral("In de grafiek van de snelheidstabel"), QStringLiteral("enkele muisklik"),
             QStringLiteral("plaatst de rechthoek die de CV-waarde aangeeft op de positie van de muisaanwijzer in de "
                            "grafiek."),
             QStringLiteral("rechter muisklik"), QStringLiteral("haalt een contextmenu naar voren."),
             QStringLiteral("Drag & Drop"), QStringLiteral("muis slepen"),
             QStringLiteral("beweegt de rechthoek onder de muisaanwijzer op en neer en verandert tegelijk de "
                            "bijbehorende CV-waarde."),
             QStringLiteral("CTRL + muis slepen"),
             QStringLiteral("exporteert de hele grafiek met drag & drop naar een ander programma.")},
            {QStringLiteral("Het programma ondersteunt mfx/M4-CV-programmering alleen met de volgende digitale "
                            "centrales: Mrkl. CS2/CS3/CS3+ en CC-Schnitte-2."),
             QStringLiteral("De decoder die gelezen of geschreven moet worden, moet zich in een locomotief op het "
                            "programmeerspoor bevinden. Het schrijven van CV-waarden duurt langer dan het lezen."),
             QStringLiteral("Er bestaan verschillende mfx/M4-decoderprofielen. Alle beginnen met de basisinformatie in "
                            "CV '0'. mfx/M4-CV's kunnen tot 64 bytes bevatten, geteld van index '0' tot index '63'. "
                            "Daarom moet voor het lezen of schrijven van CV's het decoderprofiel herkend worden. Druk daarvoor "
                                  "op de knop 'Lezen' in het gedeelte 'M4-profiel'. Zodra het profiel herkend is, "
                                  "kunnen de CV's en hun indexen van alle herkende parameters gelezen of geschreven "
                                  "worden."),
             QStringLiteral("CV-programmering met dit programma gebeurt geheel op eigen risico!")}};
}

// Maps the language number to a bundle: 1 to 4 have their own texts here, and every other value, 0
// included, falls back to English. Each call builds a fresh bundle.
CVHelpTexts textsFor(qint64 language)
{
    switch (language) {
    case 1:
        return frenchTexts();
    case 2:
        return germanTexts();
    case 3:
        return italianTexts();
    case 4:
        return dutchTexts();
    default:
        return englishTexts();
    }
}

QLabel *makeCVHelpLabel(QWidget *parent, const QString &name, const CVHelpLabelPlace &place)
{
    // The label is a child of its page, so it is shown and destroyed with that page; only its size
    // is set here, and placeLabels moves it.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->resize(place.width, place.height);
    setLayoutFont(label, place.points, place.bold);
    // Only labels taller than one 18-pixel line wrap their text within the fixed width, so the
    // headings never break.
    label->setWordWrap(place.height > 18);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels take no mouse or keyboard input, so their text cannot be selected.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Plain text keeps quotes, ampersands and angle brackets in the texts from being read as
    // markup; they show as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

WindowCVprogHelp *WindowCVprogHelp::instance()
{
    return singleInstance<WindowCVprogHelp>();
}

WindowCVprogHelp *WindowCVprogHelp::existing()
{
    return instanceSlot<WindowCVprogHelp>();
}

void WindowCVprogHelp::forgetInstance()
{
    // The slot is cleared only while it still holds this window, so a window going away after
    // another has taken the slot leaves that other one in place.
    if (instanceSlot<WindowCVprogHelp>() == this)
        instanceSlot<WindowCVprogHelp>().clear();
}

WindowCVprogHelp::WindowCVprogHelp()
    : CalculatorWindow(QStringLiteral("WindowCVprogHelp"), 460, 365)
{
    // The panel sits in content() at 9, 4 and is 442 by 346; the label places are in content()
    // coordinates too, which is why placeLabels maps each page's origin into content().
    TabPanelHelps = placeControl<QTabWidget>(content(), QStringLiteral("TabPanelHelps"), 9, 4, 442, 346);
    setLayoutFont(TabPanelHelps, 11);
    // The pages start without a parent; addTab gives them to the tab widget, which owns them from
    // then on. They are added in array order, so widget(0) later returns the first of them.
    QWidget *pages[2] = {new QWidget, new QWidget};
    for (QWidget *page : pages)
        TabPanelHelps->addTab(page, QString());
    // Each label goes onto the page its place names. The loops run over the member arrays and use
    // the same i in the place tables, so each member array may hold no more entries than its table
    // (4 and 10).
    for (size_t i = 0; i < StaticTextM4CV.size(); ++i)
        StaticTextM4CV[i] = makeCVHelpLabel(pages[kM4CVPlaces[i].tab], QStringLiteral("StaticTextM4CV_%1").arg(i),
                                      kM4CVPlaces[i]);
    for (size_t i = 0; i < StaticTextSpeedTable.size(); ++i)
        StaticTextSpeedTable[i] = makeCVHelpLabel(pages[kSpeedTablePlaces[i].tab],
                                            QStringLiteral("StaticTextSpeedTable_%1").arg(i), kSpeedTablePlaces[i]);
    // The window opens on the M4 page.
    TabPanelHelps->setCurrentIndex(0);
    // The panel has not been laid out yet, so these positions may be off until showEvent places
    // the labels again.
    placeLabels();
    // Must come after the labels exist, since it writes a text into each of them.
    AdjustToLanguage();
}

void WindowCVprogHelp::showEvent(QShowEvent *event)
{
    // The base class handles the show first; then each label is moved again from its page's
    // current origin, so the labels match the page wherever the style put it, on every showing.
    CalculatorWindow::showEvent(event);
    placeLabels();
}

// The labels' places are given in window coordinates; a tab page starts
// where the style puts it, known only once the tab panel is laid out.
void WindowCVprogHelp::placeLabels()
{
    // Takes any label array together with its place table: the place's tab picks the page, and the
    // page's top-left corner, mapped into content(), is subtracted from the window position. If a
    // page's origin maps to (11, 30), the first M4 label, placed at (30, 50), moves to (19, 20) on
    // its page.
    const auto placeAll = [this](const auto &labels, const auto &places) {
        for (size_t i = 0; i < labels.size(); ++i) {
            QWidget *page = TabPanelHelps->widget(places[i].tab);
            const QPoint origin = page->mapTo(content(), QPoint(0, 0));
            labels[i]->move(places[i].x - origin.x(), places[i].y - origin.y());
        }
    };
    placeAll(StaticTextM4CV, kM4CVPlaces);
    placeAll(StaticTextSpeedTable, kSpeedTablePlaces);
}

void WindowCVprogHelp::AdjustToLanguage()
{
    // The language is read when the method is called, and the bundle is built anew each time.
    const CVHelpTexts texts = textsFor(app().gLanguage);
    // The title joins the help word with the first tab's caption in single quotes, e.g. "Help
    // 'M4-CV-Programming'" in English.
    setWindowTitle(texts.title + QStringLiteral(" '") + texts.tabs[0] + QLatin1Char('\''));
    TabPanelHelps->setTabText(0, texts.tabs[0]);
    TabPanelHelps->setTabText(1, texts.tabs[1]);
    // Texts go to the labels by index, so label i shows entry i of its array, in the same order as
    // the place tables.
    for (size_t i = 0; i < StaticTextSpeedTable.size(); ++i)
        StaticTextSpeedTable[i]->setText(texts.speedTable[i]);
    for (size_t i = 0; i < StaticTextM4CV.size(); ++i)
        StaticTextM4CV[i]->setText(texts.m4cv[i]);
    // Runs only once every caption and label holds the new language's text. Nothing here checks
    // whether the language changed since the last call: each call rewrites every text.
    CaptionFit::fitWindow(this);
}
