#include "tools/WindowJSONtree.h"

#include "App.h"
#include "core/Exceptions.h"
#include "core/MenuBar1.h"
#include "core/WindowOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTreeWidget>

namespace {

// A leaf shows its value; an object or array shows how many members it holds.
QString summary(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return QStringLiteral("{%1}").arg(value.toObject().size());
    case QJsonValue::Array:
        return QStringLiteral("[%1]").arg(value.toArray().size());
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

WindowJSONtree *WindowJSONtree::create()
{
    auto *window = new WindowJSONtree;
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    app().windowOrder().bringToFront(window);
    return window;
}

WindowJSONtree::WindowJSONtree()
{
    setObjectName(QStringLiteral("WindowJSONtree"));
    setWindowTitle(QStringLiteral("JSON"));
    TreeJSON = new QTreeWidget(this);
    TreeJSON->setObjectName(QStringLiteral("TreeJSON"));
    TreeJSON->setColumnCount(2);
    TreeJSON->setHeaderLabels({QStringLiteral("key"), QStringLiteral("value")});
    setCentralWidget(TreeJSON);
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    resize(500, 474);
}

void WindowJSONtree::FillInJSONdata(const QString &text, const QString &source)
{
    m_text = text;
    m_fileName = source;
    m_fileType = QStringLiteral("json");
    setWindowTitle(source);
    TreeJSON->clear();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        App::HandleException(std::make_exception_ptr(JSONException(
                                 error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset))),
                             QStringLiteral("WindowJSONtree.FillInJSONdata, file: ") + source + QStringLiteral(".json"));
        return;
    }
    if (document.isObject()) {
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            new QTreeWidgetItem(TreeJSON, {it.key(), summary(it.value())});
    } else {
        const QJsonArray array = document.array();
        for (qsizetype i = 0; i < array.size(); ++i)
            new QTreeWidgetItem(TreeJSON, {QString::number(i), summary(array.at(i))});
    }
}
