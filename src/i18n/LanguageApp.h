// The language share of App: the shared text methods, one per topic.
#pragma once

class LanguageApp
{
};
