// The help window's controls at their design places, in window coordinates,
// and the rule that fits their widths and heights to the window. Places never
// change after the window is built; only sizes follow the window.
#include "help/WindowHelp.h"

#include "core/Canvas.h"
#include "core/LayoutFont.h"
#include "core/Pictures.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// One label's geometry relative to the content widget, plus its font style.
struct LabelPlace
{
    QRect rect;
    bool bold = false;
    // A heading is also laid out without word wrap.
    bool heading = false; // one line, underlined
};

// Each index matches StaticTextTaskEdit. Entries 2 and 4 are bold captions, 93 wide at x 20. Their
// texts stand beside them at x 108 (entries 3 and 5).
const LabelPlace kTaskEdit[6] = {
    {{20, 40, 598, 150}},        {{20, 185, 598, 19}}, {{20, 205, 93, 19}, true},
    {{108, 205, 504, 225}},      {{20, 434, 93, 19}, true}, {{108, 434, 504, 52}},
};
// Entries 2 and 3 share a row at y 189, each to the right of a button picture at x 20 or x 305.
const LabelPlace kTerrEdit[9] = {
    {{20, 40, 598, 120}},  {{20, 164, 277, 20}, false, true}, {{65, 189, 227, 29}},
    {{350, 189, 227, 29}}, {{65, 223, 489, 29}},              {{65, 257, 489, 29}},
    {{150, 290, 465, 56}}, {{150, 348, 465, 56}},             {{17, 400, 598, 91}},
};
const LabelPlace kTerrUpload[6] = {
    {{20, 40, 519, 20}, false, true}, {{65, 65, 547, 113}},  {{20, 190, 519, 20}, false, true},
    {{65, 215, 547, 100}},            {{65, 330, 547, 100}}, {{20, 436, 592, 52}},
};

// picture is the name passed to Pictures::named. page is the tab index whose selection shows the
// control.
struct PicturePlace
{
    QRect rect;
    const char *picture;
    int page;
};

// The editor's task-button pictures, each beside the text that explains it.
const PicturePlace kButtons[7] = {
    {{20, 189, 35, 29}, "greybuttonPlusAbove", HelpTexts::kEditorPage},
    {{305, 189, 35, 29}, "greybuttonPlusBelow", HelpTexts::kEditorPage},
    {{20, 223, 35, 29}, "greybuttonDuplicate", HelpTexts::kEditorPage},
    {{20, 257, 35, 29}, "greybuttonMinus", HelpTexts::kEditorPage},
    {{20, 215, 35, 29}, "greybuttonLocoM4CV", HelpTexts::kUploadPage},
    {{20, 65, 35, 29}, "greybuttonUpload", HelpTexts::kUploadPage},
    {{20, 330, 35, 29}, "greybuttonLocoLoad", HelpTexts::kUploadPage},
};
// Two backdrop pictures on the editor page, beside labels 6 and 7 of kTerrEdit.
const PicturePlace kCanvases[2] = {
    {{20, 295, 118, 27}, "greybuttonDragReorderON", HelpTexts::kEditorPage},
    {{20, 355, 118, 35}, "greybuttonExampleListboxresizer", HelpTexts::kEditorPage},
};

// Shared by the repacking and news text areas and the sending label, which therefore start at the
// same place.
const QRect kTextArea(17, 40, 598, 440);

// The words the design texts are shown with until the first run.
HelpSources designSources()
{
    // Only the app name, the edit and undo captions and the dictionary are set. Every other field
    // keeps its default.
    HelpSources sources;
    sources.appName = QStringLiteral("Zelm");
    sources.editCaption = [] { return QStringLiteral("Edit"); };
    sources.undoCaption = [] { return QStringLiteral("Undo"); };
    sources.dictionary = [](const QString &keyword) {
        if (keyword == QLatin1String("seite"))
            return QStringLiteral("page");
        if (keyword == QLatin1String("X"))
            return QStringLiteral("horizontally");
        if (keyword == QLatin1String("Y"))
            return QStringLiteral("vertically");
        // Every keyword other than the three above gets this same word.
        return QStringLiteral("Page-ID");
    };
    return sources;
}

QLabel *makeTextLabel(QWidget *parent, const QString &name, const LabelPlace &place, const QString &text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place.rect);
    setLayoutFont(label, 12, place.bold);
    if (place.heading) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    }
    // Plain text shows characters such as "<" and "&" as they are written.
    label->setTextFormat(Qt::PlainText);
    // Body labels wrap to their width. A heading stays on one line.
    label->setWordWrap(!place.heading);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(text);
    return label;
}

QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name, int points)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName(name);
    // Both text areas start at kTextArea. AdjustTabPanelSize then sizes them.
    area->setGeometry(kTextArea);
    setLayoutFont(area, points);
    area->setReadOnly(false);
    // Tab moves the focus on instead of inserting a tab character.
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The vertical bar always shows, so the wrap width does not change when text starts to
    // overflow.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::StyledPanel);
    return area;
}

// Step rules of the fit: a width that leaves the control's own left margin on
// the right, or 20 points; a height that leaves 9 or 20 points below. Sizes
// never go below zero in a very small window.
int sameMargin(int width, const QWidget *control)
{
    // Example: for the page control at x 4 in a 632-wide content, this gives 632 - 8 = 624.
    return qMax(0, width - 2 * control->x());
}
int rightMargin20(int width, const QWidget *control)
{
    // Example: label 3 of kTaskEdit sits at x 108, so a width of 632 gives 632 - 108 - 20 = 504,
    // its design width.
    return qMax(0, width - control->x() - 20);
}
int bottomMargin(int height, const QWidget *control, int margin)
{
    // Example: a text area at y 40 with margin 20 gives 500 - 40 - 20 = 440 at the design height.
    return qMax(0, height - control->y() - margin);
}

} // namespace

void WindowHelp::layOutControls()
{
    TabPanelHelp = new QTabWidget(m_content);
    TabPanelHelp->setObjectName(QStringLiteral("TabPanelHelp"));
    // Placed for the design size here. AdjustTabPanelSize refits it when the window opens.
    TabPanelHelp->setGeometry(4, 4, 624, 491);
    setLayoutFont(TabPanelHelp, 12);
    // Caption i becomes tab i, so the order must match the HelpTexts page constants.
    const char *captions[HelpTexts::kPages] = {"What to edit", "Using the editor", "Uploading",
                                               "Repacking TGZ", "Senden",       "News"};
    for (const char *caption : captions)
        TabPanelHelp->addTab(new QWidget, QString::fromLatin1(caption));
    TabPanelHelp->setCurrentIndex(0);

    // The design texts fill the controls until the first activation replaces them.
    HelpTexts design = HelpAssembly::run(designSources());
    design.taskEdit[2] = QStringLiteral("gleisbild.cs2");
    design.taskEdit[4] = QStringLiteral("prefs.cs2");
    // The trailing CR is turned into an LF below, as are all of the upload texts.
    design.terrUpload[5] = QStringLiteral("Check Firewall long text") + QChar(13);
    for (size_t i = 0; i < StaticTextTaskEdit.size(); ++i) {
        StaticTextTaskEdit[i] = makeTextLabel(m_content, QStringLiteral("StaticTextTaskEdit_%1").arg(i), kTaskEdit[i],
                                          design.taskEdit[i]);
        m_pageOf.append({StaticTextTaskEdit[i], HelpTexts::kWhatToEditPage});
    }
    for (size_t i = 0; i < StaticTextTerrEdit.size(); ++i) {
        StaticTextTerrEdit[i] = makeTextLabel(m_content, QStringLiteral("StaticTextTerrEdit_%1").arg(i), kTerrEdit[i],
                                          design.terrEdit[i]);
        m_pageOf.append({StaticTextTerrEdit[i], HelpTexts::kEditorPage});
    }
    for (size_t i = 0; i < StaticTextTerrUpload.size(); ++i) {
        StaticTextTerrUpload[i] = makeTextLabel(m_content, QStringLiteral("StaticTextTerrUpload_%1").arg(i),
                                            kTerrUpload[i], design.terrUpload[i].replace(QChar(13), QChar(10)));
        m_pageOf.append({StaticTextTerrUpload[i], HelpTexts::kUploadPage});
    }
    for (size_t i = 0; i < BevelButtonTerrEdit.size(); ++i) {
        auto *button = new QToolButton(m_content);
        button->setObjectName(QStringLiteral("BevelButtonTerrEdit_%1").arg(i));
        button->setGeometry(kButtons[i].rect);
        const QImage picture = Pictures::named(QLatin1String(kButtons[i].picture));
        button->setIcon(QIcon(QPixmap::fromImage(picture)));
        // The icon keeps the picture's own pixel size.
        button->setIconSize(picture.size());
        // The pictures only illustrate, so they never take the keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        BevelButtonTerrEdit[i] = button;
        m_pageOf.append({button, kButtons[i].page});
    }
    for (size_t i = 0; i < CanvasTerrEdit.size(); ++i) {
        auto *canvas = new Canvas(m_content);
        canvas->setObjectName(QStringLiteral("CanvasTerrEdit_%1").arg(i));
        canvas->setGeometry(kCanvases[i].rect);
        canvas->SetBackdrop(Pictures::named(QLatin1String(kCanvases[i].picture)));
        canvas->setFocusPolicy(Qt::NoFocus);
        CanvasTerrEdit[i] = canvas;
        m_pageOf.append({canvas, kCanvases[i].page});
    }
    EditFieldAreaRepack = makeTextArea(m_content, QStringLiteral("EditFieldAreaRepack"), 10);
    m_pageOf.append({EditFieldAreaRepack, HelpTexts::kRepackingPage});
    // Made from kTextArea alone, so the label is not bold, not a heading, and wraps.
    StaticTextSending[0] = makeTextLabel(m_content, QStringLiteral("StaticTextSending_0"), {kTextArea},
                                     QStringLiteral("Hilfetext Senden"));
    m_pageOf.append({StaticTextSending[0], HelpTexts::kSendingPage});
    EditFieldAreaNews = makeTextArea(m_content, QStringLiteral("EditFieldAreaNews"), 12);
    m_pageOf.append({EditFieldAreaNews, HelpTexts::kNewsPage});

    // Every tab change re-runs the visibility pass.
    QObject::connect(TabPanelHelp, &QTabWidget::currentChanged, this, [this] { showPageControls(); });
    // The first call hides every control that is not on tab 0.
    showPageControls();
}

void WindowHelp::showPageControls()
{
    const int page = TabPanelHelp->currentIndex();
    // std::as_const keeps the range-for from detaching the shared list.
    for (const auto &[control, controlPage] : std::as_const(m_pageOf))
        control->setVisible(controlPage == page);
}

void WindowHelp::AdjustTabPanelSize()
{
    const int w = m_content->width();
    const int h = m_content->height();

    // The height leaves the top offset plus the left offset below: 500 - 4 - 4 = 492 at the design
    // height.
    TabPanelHelp->resize(sameMargin(w, TabPanelHelp), qMax(0, h - TabPanelHelp->y() - TabPanelHelp->x()));
    for (size_t i = 0; i < StaticTextTerrEdit.size(); ++i) {
        QLabel *label = StaticTextTerrEdit[i];
        // Labels 3, 6 and 7 keep a 20-point right margin. Example: label 3 at x 350 becomes 632 -
        // 350 - 20 = 262 wide. Label 2 keeps its width, and the others mirror their left margin.
        if (i == 3 || i == 6 || i == 7)
            label->resize(rightMargin20(w, label), label->height());
        else if (i != 2)
            label->resize(sameMargin(w, label), label->height());
    }
    // Only the last label grows downward. At y 400 it gets 500 - 400 - 9 = 91, its design height.
    StaticTextTerrEdit[8]->resize(StaticTextTerrEdit[8]->width(), bottomMargin(h, StaticTextTerrEdit[8], 9));
    for (size_t i = 0; i < StaticTextTerrUpload.size(); ++i) {
        QLabel *label = StaticTextTerrUpload[i];
        if (i == 1 || i == 3 || i == 4)
            label->resize(rightMargin20(w, label), label->height());
        else
            label->resize(sameMargin(w, label), label->height());
    }
    StaticTextTerrUpload[5]->resize(StaticTextTerrUpload[5]->width(), bottomMargin(h, StaticTextTerrUpload[5], 9));
    for (size_t i = 0; i < StaticTextTaskEdit.size(); ++i) {
        QLabel *label = StaticTextTaskEdit[i];
        // The bold captions 2 and 4 keep their 93-point width.
        if (i != 2 && i != 4)
            label->resize(rightMargin20(w, label), label->height());
    }
    StaticTextTaskEdit[5]->resize(StaticTextTaskEdit[5]->width(), bottomMargin(h, StaticTextTaskEdit[5], 9));
    EditFieldAreaRepack->resize(sameMargin(w, EditFieldAreaRepack), bottomMargin(h, EditFieldAreaRepack, 20));
    // The sending label ends 5 above the page control's bottom edge.
    QLabel *sending = StaticTextSending[0];
    const int panelBottom = TabPanelHelp->y() + TabPanelHelp->height();
    // The height follows the page control, not the content. At the design size it is 4 + 492 - 40
    // - 5 = 451.
    sending->resize(sameMargin(w, sending), qMax(0, panelBottom - sending->y() - 5));
    EditFieldAreaNews->resize(sameMargin(w, EditFieldAreaNews), bottomMargin(h, EditFieldAreaNews, 20));
}
