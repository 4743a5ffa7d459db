// Every road of the content can be walked: each mode, special-function key, activity and settings entry is
// reached by some chain of answers, hand-backs and menus from the modes the chat opens in, in each language.
#pragma once

namespace lurova::content {

class Content;
class Report;

void everyRoadIsReached(const Content& content, Report& report);

} // namespace lurova::content
