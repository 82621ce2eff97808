// Control arrays of the mfx window and the placing of its controls at their
// design places. The window's layout is given in window coordinates (from the
// top-left corner of the content area below the menu bar), whatever widget a
// control sits in; the helpers here turn those into the parent's coordinates.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>

// A fixed-length array of controls. Members the layout does not have stay
// null; asking outside the array gives null, so code that computes an index
// from a decoder's reply checks the result and never reaches past the end.
template <typename T, int N>
class ControlArray
{
public:
    static constexpr int size() { return N; }

    T *operator()(qint64 index) const { return index >= 0 && index < N ? m_items[size_t(index)] : nullptr; }
    void set(qint64 index, T *control)
    {
        if (index >= 0 && index < N)
            m_items[size_t(index)] = control;
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<T *, N> m_items{};
};

// A field's text, and setting it, for a control-array member that may be
// missing: an empty text, and nothing set.
inline QString textOf(const QLineEdit *field)
{
    return field ? field->text() : QString();
}

inline void setText(QLineEdit *field, const QString &text)
{
    if (field)
        field->setText(text);
}

// The object name of member index of a control array.
inline QString arrayMemberName(const QString &name, qint64 index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

// Where a widget's top-left corner lies in window coordinates, given the
// widget that is the window's content area (the page panel's parent).
inline QPoint windowOrigin(const QWidget *widget, const QWidget *content)
{
    return widget == content ? QPoint() : widget->mapTo(content, QPoint());
}

// Creates control W under parent, named, at (left, top, width, height) in
// window coordinates. The parent's own place must be set before.
template <typename W>
W *placeInWindow(QWidget *parent, const QWidget *content, const QString &name, int left, int top, int width,
                 int height)
{
    auto *widget = new W(parent);
    widget->setObjectName(name);
    const QPoint origin = windowOrigin(parent, content);
    widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return widget;
}

// The same for member index of a control array, which it also fills.
template <typename W, int N>
W *placeInWindow(ControlArray<W, N> &array, qint64 index, QWidget *parent, const QWidget *content,
                 const QString &name, int left, int top, int width, int height)
{
    W *widget = placeInWindow<W>(parent, content, arrayMemberName(name, index), left, top, width, height);
    array.set(index, widget);
    return widget;
}
