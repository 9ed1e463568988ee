#pragma once

#include <QString>

// The benchmarks' TaskBook: pages of 100 buttons (text blocks, separators,
// group titles, stored files, web addresses, page buttons, Button Strips
// with members) and 5 boxes (folder lists, Running Programs, empty boxes),
// with a Stored Section: 2,000 buttons and 100 boxes on the start-up
// benchmarks' 20 pages.
constexpr int TaskBookPages = 20;

// Writes the TaskBook's data folder (home/Pendrowmack) and the files its
// buttons point to (home/Documents), with the site icons cached as an
// earlier run left them.
void WriteTaskBook(const QString& home, int pages = TaskBookPages);
