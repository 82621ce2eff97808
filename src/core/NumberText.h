#pragma once
struct NumberText {};
