/*
 * Keeps one flag for the mouse-down being handled; each scope saves it, sets it, and restores the
 * saved value on ending, so nested scopes unwind in order.
 */
#include "core/ContextualClick.h"

#include <QMouseEvent>

namespace {
bool s_contextual = false;
}

ContextualClick::Scope::Scope(const QMouseEvent &event)
    : m_previous(s_contextual)
{
    s_contextual = isContextual(event.button(), event.modifiers());
}

ContextualClick::Scope::Scope(bool contextual)
    : m_previous(s_contextual)
{
    s_contextual = contextual;
}

ContextualClick::Scope::~Scope()
{
    s_contextual = m_previous;
}

bool ContextualClick::current()
{
    return s_contextual;
}

bool ContextualClick::isContextual(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    // Only the right button counts; modifiers never change the answer.
    return button == Qt::RightButton;
}
