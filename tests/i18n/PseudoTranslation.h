#pragma once

#include <QString>

// A pseudo translation for trying layouts before the translators are done: every text about
// 40 % longer and its letters accented ("Settings" "Śéţţíñğś Śéţ"), so that a label too narrow
// for a wordier language, or a text that never went through tr(), shows at once. Place
// markers (%1, %L2, %n), accelerators ("&Delete" keeps "&D"), HTML tags and entities stay as
// they are.
namespace PseudoTranslation {

QString text(const QString &source);

} // namespace PseudoTranslation
