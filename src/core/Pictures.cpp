#include "core/Pictures.h"

namespace Pictures {

QImage named(const QString &name)
{
    Q_UNUSED(name);
    return {};
}

} // namespace Pictures
