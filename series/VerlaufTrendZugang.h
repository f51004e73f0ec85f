#pragma once

// Lets screen readers ask the trend chart for its figures. The description
// of a year of shifts is a long text: it is put together when a reader asks,
// not each time the chart gets new points. Whoever shows the chart calls
// this first; idempotent.
void VerlaufTrendZugangAnmelden();
