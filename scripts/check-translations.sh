#!/usr/bin/env bash
# Checks the four translations against the texts the program uses (res/translations/english.ts,
# refreshed by "cmake --build build --target lupdate"): every text translated and finished, none
# empty, none kept only as vanished while the program still shows it, none missing (the texts of
# the Simplified Chinese edition aside, which these languages never show). Prints each
# fault as FILE: CONTEXT: "SOURCE": what, and exits 1 when there is any.
#   scripts/check-translations.sh [FILE.ts ...]     (default: france, german, italy, spain)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$ROOT/res/translations"
command -v python3 >/dev/null || { echo "check-translations: python3 is missing" >&2; exit 1; }
if [[ $# -eq 0 ]]; then
    set -- "$DIR/france.ts" "$DIR/german.ts" "$DIR/italy.ts" "$DIR/spain.ts"
fi
python3 - "$DIR/english.ts" "$@" <<'PY'
import sys
import xml.etree.ElementTree as ET

def messages(path):
    """(context, source, comment) -> the message element, in file order."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            key = (name, message.findtext('source') or '', message.findtext('comment') or '')
            found[key] = message
    return found

def fault(message):
    translation = message.find('translation')
    if translation is None:
        return 'not translated'
    kind = translation.get('type', '')
    if kind in ('vanished', 'obsolete'):
        return 'vanished, but the program shows it'
    if kind == 'unfinished':
        return 'unfinished'
    forms = translation.findall('numerusform') if message.get('numerus') == 'yes' else [translation]
    if not forms or any(not ''.join(form.itertext()).strip() for form in forms):
        return 'empty'
    return None

# Texts only the Simplified Chinese edition (language code 2, which loads english.qm) shows:
# never seen in these four languages.
CHINESE_EDITION = ('simplified_chinese_ver', 'zh_cn verion', 'zh_zn_ver', 'zh_cn_ver')
used = {key: message for key, message in messages(sys.argv[1]).items()
        if key[0] not in CHINESE_EDITION and key[2] not in CHINESE_EDITION}
total = 0
for path in sys.argv[2:]:
    translated = messages(path)
    faults = []
    for key in used:
        what = fault(translated[key]) if key in translated else 'missing'
        if what:
            faults.append((key, what))
    name = path.rsplit('/', 1)[-1]
    for (context, source, _), what in faults:
        print('%s: %s: "%s": %s' % (name, context, source.replace('\n', '\\n'), what))
    print('%s: %d of %d texts need work' % (name, len(faults), len(used)), file=sys.stderr)
    total += len(faults)
sys.exit(1 if total else 0)
PY
