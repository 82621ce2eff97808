#pragma once
struct PreferencesFile {};
