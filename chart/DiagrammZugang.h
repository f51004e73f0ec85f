#pragma once

// Makes the chart readable for screen readers through Qt's accessibility
// interfaces: the panel ("OEE-Diagramm"), every ring as a progress bar with
// its percentage, every visible bar with its figure. The interfaces are made
// only when an assistive technology asks for them, and after each refresh
// of a panel the changes are announced only while one listens. Registering
// more than once does nothing more.
void DiagrammZugangAnmelden();
