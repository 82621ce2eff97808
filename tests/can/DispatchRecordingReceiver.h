// A reply receiver that writes down every call of the reply dispatch as one
// line, "Name(arg, arg, ...)": integers in decimal, texts in quotes, bytes in
// hex, no value as "none".
// Knobs: monitorVisible (what DeviceMonitorVisible answers); onCall, run after
// each call has been recorded, with its line (to re-enter the codec or throw).
// Traffic-log lines go to logLines, apart from the calls.
#pragma once

#include "can/CanReplyReceiver.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class DispatchRecordingReceiver : public CanReplyReceiver
{
public:
    // One line per dispatch call, in the order of the calls; tests compare it with expected lines.
    std::vector<std::string> calls;
    // Filled only by AddLine, so calls holds nothing but dispatch calls.
    std::vector<std::string> logLines;
    // Returned unchanged by DeviceMonitorVisible; reading it records no line.
    bool monitorVisible = false;
    // Empty by default. record calls it after the line is stored, so a throwing onCall still
    // leaves its line in calls.
    std::function<void(const std::string &)> onCall;

    // Builds "Name(a, b, ...)" with each argument formatted by text, e.g. call("SetFunc", 5, 2,
    // true) gives "SetFunc(5, 2, true)"; with no arguments the line is "Name()".
    template<typename... Args>
    static std::string call(const char *name, const Args &...args)
    {
        std::string line = name;
        line += '(';
        bool first = true;
        ((line += (first ? "" : ", ") + text(args), first = false), ...);
        line += ')';
        return line;
    }

    void SetSpeed(qint64 uid, qint64 percent) override { record(call("SetSpeed", uid, percent)); }
    void SetDirection(qint64 uid, bool forward) override { record(call("SetDirection", uid, forward)); }
    void ToggleDirection(qint64 uid) override { record(call("ToggleDirection", uid)); }
    void SetFunc(qint64 uid, qint64 function, bool on) override { record(call("SetFunc", uid, function, on)); }
    void SetStop() override { record(call("SetStop")); }
    void SetGo() override { record(call("SetGo")); }
    void SetUeberlast(const QString &text) override { record(call("SetUeberlast", text)); }
    void CheckForFuncMemoryRouteCallOff(qint64 route) override { record(call("CheckForFuncMemoryRouteCallOff", route)); }
    void SetFuelActual(qint64 uid, qint64 fuel, qint64 level) override { record(call("SetFuelActual", uid, fuel, level)); }
    void SetFuelCapacity(qint64 uid, qint64 pair, qint64 capacity, qint64 index) override
    {
        record(call("SetFuelCapacity", uid, pair, capacity, index));
    }
    void SetWeichenstellungOfButtons(Keyboard keyboard, qint64 key, KeyColour colour) override
    {
        record(call("SetWeichenstellungOfButtons", keyboard, key, colour));
    }
    void SetWeichenstellungOfSensor(qint64 identifier, qint64 contact, KeyColour colour) override
    {
        record(call("SetWeichenstellungOfSensor", identifier, contact, colour));
    }
    void SetGeraeteKenner(qint64 uid, qint64 identifier) override { record(call("SetGeraeteKenner", uid, identifier)); }
    void ResponseToCVDataAvailable(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value) override
    {
        record(call("ResponseToCVDataAvailable", uid, cv, index, value));
    }
    void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool success) override
    {
        record(call("ResponseToWriteMfxCV", uid, cv, index, success));
    }
    // A query, not a dispatch, so it is not recorded.
    bool DeviceMonitorVisible() const override { return monitorVisible; }
    void DeviceMonitorSetStop() override { record(call("DeviceMonitorSetStop")); }
    void DeviceMonitorSetGo() override { record(call("DeviceMonitorSetGo")); }
    void DeviceMonitorSetUeberlast(const QString &text) override { record(call("DeviceMonitorSetUeberlast", text)); }
    void AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value) override
    {
        record(call("AddSystemStatusReply", uid, channel, value));
    }
    void AddPingReply(qint64 uid, const QString &version, qint64 deviceType) override
    {
        record(call("AddPingReply", uid, version, deviceType));
    }
    void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial) override
    {
        record(call("AddConfigReplyNameSerialNr", uid, channels, text, serial));
    }
    void AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config) override
    {
        record(call("AddConfigReplyChannelConfig", uid, index, config));
    }
    void AddPingResult(qint64 uid, qint64 deviceType) override { record(call("AddPingResult", uid, deviceType)); }
    void SetPingListGeraeteKenner(qint64 uid, qint64 identifier) override
    {
        record(call("SetPingListGeraeteKenner", uid, identifier));
    }
    // Goes to logLines without passing through record, so onCall does not run for log lines.
    void AddLine(const QString &text) override { logLines.push_back(text.toStdString()); }
    void CheckCS2ReplyToPing() override { record(call("CheckCS2ReplyToPing")); }
    void CheckCS2ReplyToAbfrageStatusDatenKonfiguration() override
    {
        record(call("CheckCS2ReplyToAbfrageStatusDatenKonfiguration"));
    }

private:
    // The line is stored before onCall runs, so if onCall re-enters the codec, the nested calls
    // are appended after the line that caused them.
    void record(const std::string &line)
    {
        calls.push_back(line);
        if (onCall)
            onCall(line);
    }

    // Picks a format by type at compile time. bool is tested before is_integral because bool is
    // integral and would otherwise print as 1 or 0; QByteArray::toHex gives lower-case digits,
    // e.g. "bytes[01 0a]"; any type not listed fails the static_assert at build time.
    template<typename T>
    static std::string text(const T &value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            // Widening to qint64 sends every integral type through one std::to_string overload, so
            // char-sized values print as numbers.
            return std::to_string(qint64(value));
        } else if constexpr (std::is_same_v<T, std::optional<qint64>>) {
            return value ? std::to_string(*value) : "none";
        } else if constexpr (std::is_convertible_v<T, const char *>) {
            return '"' + std::string(value) + '"';
        } else if constexpr (std::is_same_v<T, QString>) {
            return '"' + value.toStdString() + '"';
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            return "bytes[" + value.toHex(' ').toStdString() + ']';
        } else if constexpr (std::is_same_v<T, KeyColour>) {
            // The table is indexed by the enumerator's value, so its order must match the values
            // of KeyColour; the same holds for the Keyboard table below.
            static const char *const names[] = {"Red", "Green", "Yellow", "Blue", "Invalid"};
            return names[int(value)];
        } else {
            static_assert(std::is_same_v<T, Keyboard>);
            static const char *const names[] = {"MM2", "DCC", "MemoryRoutes"};
            return names[int(value)];
        }
    }
};
