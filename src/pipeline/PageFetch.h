// Article page retrieval: the page as one byte text, then converted from UTF-8 to the ANSI code
// page so that the marker searches and the file naming work on ANSI text.
#pragma once

#include "CString.h"

// The whole response body of `link`, whatever its status; empty on every internet failure (the
// part already read is then discarded). A NUL byte inside a read drops the rest of that read.
CString FetchPageText(CString link);

// Replaces `text` by its conversion from UTF-8 to the ANSI code page. Ill-formed input and
// characters the code page lacks are substituted; an empty text stays empty.
void Utf8ToAnsi(CString& text);
