#pragma once

#include <QString>

namespace norda::registry {

// Plain text search over a reply, the way registration replies are read (no XML parsing).

// True when sub occurs in text (exact letter case).
bool FindString(const QString &sub, const QString &text);

// The text between the first "<tag>" and the first "</tag>" of xml; empty unless both occur.
// An element written with attributes, a namespace prefix or in the self-closing form is not found.
QString GetValueTag(const QString &tag, const QString &xml);

// HTML character references (&#205; &#xCD;) and entities (&amp; &Iacute; ...) turned into characters;
// anything unknown stays as written.
QString decodificaHtml(const QString &text);

} // namespace norda::registry
