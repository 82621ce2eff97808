/*
 * Gives the speed-curve text stored at the given index, or an empty text for any index outside the
 * table.
 */
#include "decoder/SpeedTableTemplates.h"

#include "decoder/DecoderApp.h"

#include <QLatin1StringView>

QString DecoderApp::gmGetSpeedTableTemplate(qint64 number)
{
    if (number < 0 || number >= qint64(SpeedTableTemplates::kTemplates.size()))
        return {};
    return QLatin1StringView(SpeedTableTemplates::kTemplates[number]);
}
