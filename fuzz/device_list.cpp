// The CS3 device-list JSON walk that finds the folders of locomotive pictures:
// any text, JSON or not. The walk may refuse a text with the program's
// exceptions, never otherwise; every folder it reports has a name and a path.
#include "FuzzTarget.h"

#include "core/Exceptions.h"
#include "link/DeviceListIconPaths.h"

ZELM_FUZZ_TARGET(device_list)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype found = 0;
    try {
        DeviceListIconPaths::walk(json, [&](const QString &name, const QString &path) {
            fuzzCheck(!name.isEmpty() && !path.isEmpty());
            ++found;
        });
    } catch (const JSONException &) {
    } catch (const TypeMismatchException &) {
    }
    fuzzCheck(found <= qsizetype(size));
    return 0;
}
