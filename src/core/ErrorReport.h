#pragma once
struct ErrorReport {};
