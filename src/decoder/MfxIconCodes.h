// The function-icon codes that mfx decoders store for their functions, and the
// icon names (of the function-icon catalogue) they stand for. A fixed table:
// the rows in the order the icon pop-up offers them, and a few codes that
// decoders may hold but the program never writes.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

struct MfxIconCode
{
    qint64 code;
    const char *name;
};

namespace MfxIconCodes {

// The rows in offering order. Mostly ascending by code, but the row of 2084
// stands between two identical rows of 2087, and five names occur twice
// ("#BELL", "#MFFW", "#MFBW", "#SNDWIN", "#MOTORM"): encoding a name always
// gives its first row, so the second rows of four of them never round-trip.
inline constexpr std::array<MfxIconCode, 221> kRows{{
    {2, "#FUNC"}, {3, "#LIGHT"}, {4, "#LIGHT1"}, {5, "#LIGHT2"}, {7, "#SND"},
    {8, "#DRIVE"}, {9, "#HBF"}, {10, "#SNAIL"}, {11, "#NOABV"}, {12, "#FAHRT"},
    {32, "#TELEX"}, {33, "#SMOKE"}, {34, "#PANTO"}, {35, "#HBEAM"}, {36, "#BELL"},
    {37, "#HORN"}, {38, "#PIPE"}, {39, "#DOORS"}, {40, "#FAN"}, {41, "#PUMPOUT"},
    {42, "#COAL"}, {43, "#HOOK1"}, {44, "#FSHIFT"}, {47, "#SNDTANKENF"}, {48, "#AMBIANSAGE"},
    {259, "#GENERATORLICHT"}, {260, "#INTERN"}, {261, "#PLATE"}, {262, "#ZAHNRADANTRIEB"}, {263, "#NOBRAKES"},
    {264, "#NOPISTON"}, {265, "#ARRIVE"}, {266, "#NOFAHRT"}, {267, "#ABV"}, {268, "#IGNORE"},
    {288, "#WALTZT"}, {295, "#CLOSED"}, {296, "#COOL"}, {297, "#LUFT"}, {298, "#SNDFIRE"},
    {299, "#BOOM"}, {300, "#NOSND"}, {301, "#HAMMER"}, {302, "#MPLAY"}, {511, "#EVENTPENDEL"},
    {516, "#INTERNE"}, {517, "#WAGPLATE"}, {518, "#WISCHER"}, {519, "#PANTOSND"}, {520, "#SNDZAHNANTRIEB"},
    {521, "#DEPART"}, {523, "#BOCK"}, {551, "#DOORR"}, {552, "#SNDLUEFTENH"}, {553, "#PUMPIN"},
    {554, "#PULVERIZED"}, {555, "#HOOK0"}, {556, "#CVPLUS"}, {557, "#SAEGE"}, {558, "#MPAUSE"},
    {559, "#SNDTANKEND"}, {767, "#EVENTABLAUF"}, {772, "#PANEL"}, {773, "#WHEELS"}, {777, "#ANSAGE"},
    {779, "#ZUGGATTUNG"}, {807, "#DOOR5"}, {808, "#SNDLUEFTENL"}, {809, "#KOMPRESS"}, {811, "#CHASEL"},
    {812, "#CVMINUS"}, {813, "#BOHRM"}, {814, "#MFFW"}, {815, "#SNDTANKENC"}, {1023, "#EVENTRANDOM"},
    {1028, "#DECKE"}, {1029, "#LIGHTA"}, {1031, "#DAMPF"}, {1033, "#RADIO"}, {1060, "#SHORTBELL"},
    {1063, "#DOOR6"}, {1065, "#STEAM"}, {1067, "#ARROWS"}, {1069, "#SCHWEISS"}, {1070, "#MFBW"},
    {1071, "#SNDTANKENK"}, {1279, "#EVENTVERZWEIGEN"}, {1284, "#DESK2"}, {1285, "#BLINK"}, {1287, "#COUP"},
    {1289, "#HUMANS"}, {1319, "#DOOR7"}, {1321, "#PUMPWATER"}, {1323, "#HOOK2"}, {1325, "#SCHLEIF"},
    {1326, "#MLAUT"}, {1327, "#SNDTANKENO"}, {1328, "#RRCROSSING"}, {1535, "#EVENTSNDABLAUF"}, {1540, "#DESK3"},
    {1541, "#ORANGE"}, {1543, "#TRACKS"}, {1545, "#ANSAGEZUG"}, {1575, "#ROLLTOR"}, {1577, "#OIL"},
    {1579, "#MAGNET"}, {1581, "#BUERSTE"}, {1582, "#MLEISE"}, {1583, "#SNDTANKENS"}, {1584, "#RRCROSSBELL"},
    {1791, "#EVENTSICHERHEIT"}, {1796, "#DESK4"}, {1797, "#STAIRS"}, {1799, "#CINDER"}, {1801, "#SPEAK"},
    {1831, "#SCHIEBETOR"}, {1833, "#GREASE"}, {1835, "#ARROWU"}, {1837, "#KETTENZ"}, {1838, "#MSTOP"},
    {2047, "#EVENTZEIT"}, {2052, "#DISCO"}, {2053, "#BLUE"}, {2055, "#STATION"}, {2057, "#CABIN"},
    {2087, "#SNDWIN"}, {2084, "#LONGBELL"}, {2087, "#SNDWIN"}, {2089, "#PUMPD"}, {2091, "#ARROWD"},
    {2093, "#FLEX"}, {2094, "#MFFW"}, {2303, "#EVENTEREIGNIS"}, {2308, "#LIABTEIL"}, {2309, "#FIREBOX"},
    {2311, "#COGWHEEL"}, {2313, "#INFO0"}, {2343, "#DOORL"}, {2345, "#PUMPSTD"}, {2347, "#ARROWL"},
    {2349, "#SCHIPPE"}, {2350, "#MFBW"}, {2564, "#LIGANG"}, {2565, "#SUISSER"}, {2567, "#CYLINDER"},
    {2569, "#AMBISTADT"}, {2599, "#WINDOWM"}, {2603, "#ARROWR"}, {2605, "#AMBIBELADEN"}, {2820, "#LIKUECHE"},
    {2823, "#HEATINGD"}, {2825, "#AMBITUNNEL"}, {2855, "#PERSONM"}, {2859, "#HOOK3"}, {2861, "#PLHAMMER"},
    {3076, "#LIGEPAECK"}, {3079, "#VALVE"}, {3081, "#AMBISTAHL"}, {3111, "#RAUCHKAMMERT"}, {3115, "#CHASER"},
    {3332, "#LIBAR"}, {3335, "#ROST"}, {3337, "#AMBIBETON"}, {3371, "#FSWITCH"}, {3591, "#GENERATOR"},
    {3593, "#WARN"}, {3627, "#TURNB"}, {3847, "#BUFFER"}, {3849, "#INFO3"}, {4103, "#SCHIEBER"},
    {4105, "#INFO1"}, {4133, "#SHORTHORN"}, {4134, "#SHORTPIPE"}, {4359, "#SONG"}, {4361, "#WARTENDE"},
    {4615, "#PARTY"}, {4617, "#INFO2"}, {4871, "#AIR"}, {5127, "#MOTORSND"}, {5383, "#HEATINGS"},
    {5639, "#MOTORP"}, {5640, "#MOTORM"}, {5895, "#MOTORM"}, {6151, "#HILFSM"}, {6407, "#HEATINGZ"},
    {6663, "#DEPARTSEQU1"}, {6919, "#NORANDOM"}, {7175, "#SIFA"}, {7431, "#SNDTASTERNOT"}, {7687, "#SNDTASTERSCHALT"},
    {7943, "#SNDTASTERKIPP"}, {8199, "#SNDTASTERDREH"}, {8229, "#LONGHORN"}, {8230, "#LONGPIPE"}, {8455, "#KURBEL"},
    {8711, "#SNDNOTBREMSE"}, {8967, "#TACHOKLACKERN"}, {9223, "#SNDWISCHER"}, {11015, "#CURVE"}, {11271, "#ABLASS"},
    {11527, "#PISTON"}, {11783, "#SAND"}, {12039, "#RELEASE"}, {12295, "#SEQUENZ"}, {12324, "#BELL"},
    {16387, "#NOLIGHT2"}, {16416, "#TELE2"}, {16418, "#PANTO2"}, {16419, "#HBEAM2"}, {16643, "#GENERATORLI2"},
    {16672, "#WALTZ2"}, {22565, "#THUNDER"}, {32771, "#NOLIGHT1"}, {32773, "#SUISSEW"}, {32800, "#TELE1"},
    {32802, "#PANTO1"}, {32803, "#HBEAM1"}, {33027, "#GENERATORLI1"}, {33056, "#WALTZ1"}, {49155, "#LIGHTB"},
    {49187, "#HBEAMB"},
}};
static_assert(kRows.back().code == 49187, "every row is filled");

// Codes that decoders may hold and the program reads, but never offers or
// writes: older or other icon sets. Encoding their names gives 0, except
// "#THUNDER", which has a row of its own.
inline constexpr std::array<MfxIconCode, 6> kDecodeOnly{{
    {76, "#HEAVYW"}, {77, "#LIGHTW"}, {303, "#SNDTANKENW"}, {1607, "#VPLUS"}, {1608, "#VMINUS"}, {6181, "#THUNDER"},
}};

// The code that every F-number and the empty text encode to: the plain
// function icon of the first row.
inline constexpr qint64 kFunctionCode = 2;

// The names of the rows in order, joined by ";".
QString NameText();

} // namespace MfxIconCodes
