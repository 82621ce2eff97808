#pragma once
struct Waits {};
