// The four images as a screen reader finds them on the page, and the new E told after a press.
#pragma once

class TForm1;

// Each canvas is named by its title with its value ("E(внеш): 4,01"): the bar and the drift
// panel from E; after a press the new E is also told by the page's one live region.
void DescribeField(TForm1 &form);
void TellField(TForm1 &form);

// The mean-velocity panel and the field view, from the last tick, at most once a second.
void DescribeMotion(TForm1 &form);
