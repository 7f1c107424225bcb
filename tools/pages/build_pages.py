#!/usr/bin/env python3
"""Builds the sample library's HTML pages from the sources in content/.

Usage:  python3 tools/pages/build_pages.py [--library DIR] [--check]

Sources are UTF-8 text, one file per page:
  content/<COUNTRY>/<TOPIC>/<PAGE>.txt  ->  library/<COUNTRY>/<TOPIC>/<PAGE>.htm
  content/read me.txt                   ->  library/read me.htm
  content/HELP/HELP.txt                 ->  library/HELP/HELP.htm
contents.htm and BLANK.htm are made from the tree itself.

Pages are written in Windows-1250 with CR LF line ends, because the reader
holds page text as single-byte strings and its full-text search reads the
files line by line at CR. Each paragraph stays on one line and every visible
text run starts after a blank, so that a learner's phrase (which the search
prefixes with a blank) is found wherever it stands.

A source file starts with header lines ("key: value") up to the first blank
line:
  title: the heading of the page
  also:  a further page for the "see also" list (library path without .htm)
The body knows these line forms:
  ## Heading            a sub-heading
  - item                a bullet list item
  ~ 1066 | text         a row of a two-column table (dates, facts)
  Q: question           a quiz question; the next "A:" line is its answer
  A: answer
  ! text                a note in a box
  > text                a paragraph across the whole width (the help page
                        keeps its other text clear of the settings box)
  anything else         paragraph text; a blank line ends the paragraph
Inline: [text](target) links to a page, where target is a library path
without .htm ("ENGLAND/GEOGRAPHY/GEOGRAPHY", "/contents" for one at the
top), a page of the same folder ("TIMELINE") or an anchor ("#top"); **text** is bold.

--check compares instead of writing and exits 1 when anything differs.
"""
import argparse
import html
import os
import posixpath
import re
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "content")
TEMPLATE = os.path.join(HERE, "template.htm")
STYLE = os.path.join(HERE, "style.css")

COUNTRIES = ["USA", "UK", "REPUBLIC OF IRELAND", "ENGLAND",
             "NORTHERN IRELAND", "SCOTLAND", "WALES"]
# Menu order, the order in which the contents page lists the topics.
TOPICS = ["GEOGRAPHY", "HISTORY", "GOVERNMENT AND POLITICS", "SOCIETY",
          "CULTURE", "TESTS"]
SOCIETY_COUNTRIES = {"USA", "UK", "REPUBLIC OF IRELAND"}

# The first page each topic click opens; "" means the first page listed.
START_PAGES = {
    "GEOGRAPHY": ["GEOGRAPHY", "PHYSICAL AND HUMAN GEOGRAPHY",
                  "PHYSICAL AND HUMAN GEOGRAPHY", "GEOGRAPHY", "GEOGRAPHY",
                  "GEOGRAPHY", "GEOGRAPHY"],
    "HISTORY": ["TIMELINE OF US HISTORY", "TIMELINE",
                "AN OUTLINE OF IRISH HISTORY", "AN OUTLINE OF ENGLISH HISTORY",
                "AN OUTLINE OF IRISH HISTORY",
                "AN OUTLINE OF SCOTTISH HISTORY",
                "AN OUTLINE OF WELSH HISTORY"],
    "GOVERNMENT AND POLITICS": ["GOVERNMENT AND POLITICS IN THE US",
                                "GOVERNMENT AND POLITICS", "THE STATE",
                                "GOVERNMENT",
                                "THE NORTHERN IRELAND ASSEMBLY",
                                "SCOTTISH PARLIAMENT",
                                "THE NATIONAL ASSEMBLY FOR WALES"],
    "SOCIETY": ["SOCIETY OF THE US", "SOCIAL TRENDS", "OVERVIEW",
                None, None, None, None],
    "CULTURE": ["RELIGION IN THE US", "CULTURAL Q&A", "NATIONAL SYMBOLS",
                "NATIONAL SYMBOLS", "MURALS", "NATIONAL SYMBOLS",
                "NATIONAL SYMBOLS"],
    "TESTS": ["", "TEST I", "LANDMARKS I", "LANDMARKS I", "LANDMARKS II",
              "LANDMARKS AND CULTURE", "LANDMARKS I"],
}

TOPIC_TITLES = {"GEOGRAPHY": "Geography", "HISTORY": "History",
                "GOVERNMENT AND POLITICS": "Government and Politics",
                "SOCIETY": "Society", "CULTURE": "Culture", "TESTS": "Tests"}
COUNTRY_TITLES = {"USA": "The United States of America",
                  "UK": "The United Kingdom",
                  "REPUBLIC OF IRELAND": "The Republic of Ireland",
                  "ENGLAND": "England", "NORTHERN IRELAND": "Northern Ireland",
                  "SCOTLAND": "Scotland", "WALES": "Wales"}

# A "see also" link into another country names that country unless its
# title already does.
COUNTRY_WORDS = {"USA": ["USA", "US", "American"],
                 "UK": ["UK", "British", "United Kingdom"],
                 "REPUBLIC OF IRELAND": ["Republic of Ireland", "Ireland"],
                 "ENGLAND": ["England", "English"],
                 "NORTHERN IRELAND": ["Northern Ireland", "the North"],
                 "SCOTLAND": ["Scotland", "Scottish"],
                 "WALES": ["Wales", "Welsh"]}

# The reader finds a page's country and topic as the first of these upper-case
# words (in this order) that its location contains, and a location holding
# "BLANK" sends it back to the country menu.
COUNTRY_KEYS = [("USA", "USA"), ("UK", "UK"), ("ENGLAND", "ENGLAND"),
                ("NORTHERN", "NORTHERN IRELAND"),
                ("REPUBLIC", "REPUBLIC OF IRELAND"), ("SCOTLAND", "SCOTLAND"),
                ("WALES", "WALES")]
TOPIC_KEYS = [("TESTS", "TESTS"), ("GEOGRAPHY", "GEOGRAPHY"),
              ("GOVERNMENT", "GOVERNMENT AND POLITICS"),
              ("HISTORY", "HISTORY"), ("SOCIETY", "SOCIETY"),
              ("CULTURE", "CULTURE")]


def first_key(keys, location):
    return next((value for key, value in keys if key in location), None)


class SourceError(Exception):
    pass


def start_page(country, topic):
    return START_PAGES[topic][COUNTRIES.index(country)]


def topics_of(country):
    return [t for t in TOPICS
            if t != "SOCIETY" or country in SOCIETY_COUNTRIES]


class Page:
    def __init__(self, path, source):
        self.path = path            # library path without ".htm"
        self.source = source
        self.title = None
        self.also = []
        self.body = []

    @property
    def folder(self):
        return posixpath.dirname(self.path)

    @property
    def name(self):
        return posixpath.basename(self.path)


def read_source(path, source):
    page = Page(path, source)
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()
    i = 0
    while i < len(lines) and lines[i].strip():
        key, sep, value = lines[i].partition(":")
        if not sep:
            raise SourceError(f"{source}:{i + 1}: header line without ':'")
        key, value = key.strip(), value.strip()
        if key == "title":
            page.title = value
        elif key == "also":
            page.also.append(value)
        else:
            raise SourceError(f"{source}:{i + 1}: unknown header '{key}'")
        i += 1
    if not page.title:
        raise SourceError(f"{source}: no title")
    page.body = lines[i + 1:]
    return page


def check_name(page):
    if "." in page.name:
        raise SourceError(f"{page.source}: a page name holds no dot")
    location = "C:/Tessavelle/" + page.path + ".htm"
    if "BLANK" in location:
        raise SourceError(f"{page.source}: 'BLANK' in a page's location "
                          "sends the reader back to the country menu")
    parts = page.path.split("/")
    if len(parts) == 3 and (first_key(COUNTRY_KEYS, location) != parts[0]
                            or first_key(TOPIC_KEYS, location) != parts[1]):
        raise SourceError(f"{page.source}: the reader would take this page "
                          "for another country or topic")


def collect():
    pages = {}
    for country in COUNTRIES:
        for topic in topics_of(country):
            folder = os.path.join(CONTENT, country, topic)
            if not os.path.isdir(folder):
                raise SourceError(f"missing source folder {folder}")
            names = sorted(n for n in os.listdir(folder) if n.endswith(".txt"))
            if not names:
                raise SourceError(f"no pages in {folder}")
            for n in names:
                path = f"{country}/{topic}/{n[:-4]}"
                pages[path] = read_source(path, os.path.join(folder, n))
            start = start_page(country, topic)
            if start and f"{country}/{topic}/{start}" not in pages:
                raise SourceError(f"{folder}: start page '{start}' missing")
    for path in ("read me", "HELP/HELP"):
        pages[path] = read_source(path, os.path.join(CONTENT, path + ".txt"))
    for page in pages.values():
        check_name(page)
    return pages


def href(from_folder, target):
    """Relative address of a library path (without .htm) from a folder."""
    target, _, fragment = target.partition("#")
    if target:
        rel = posixpath.relpath(target + ".htm", from_folder or ".")
        rel = urllib.parse.quote(rel, safe="/")
    else:
        rel = ""
    return rel + ("#" + fragment if fragment else "")


ENTITY_LIKE = re.compile(r"&(?=[A-Za-z0-9#]+;)")


def text(s):
    # A bare "&" stays as typed (so "Q&A" is found by the search); only an
    # "&" that would read as a character reference is escaped.
    s = ENTITY_LIKE.sub("&amp;", s)
    return s.replace("<", "&lt;").replace(">", "&gt;")


LINK = re.compile(r"\[([^\]]+)\]\(([^)]+)\)")
BOLD = re.compile(r"\*\*(.+?)\*\*")


def inline(page, pages, s):
    out = []
    pos = 0
    for m in LINK.finditer(s):
        out.append(text(s[pos:m.start()]))
        label, target = m.group(1), m.group(2)
        if target.startswith("/"):
            target = target[1:]
        elif not target.startswith("#") and "/" not in target.split("#")[0]:
            base = page.folder
            target = (base + "/" if base else "") + target
        file_part = target.split("#")[0]
        if file_part and file_part not in pages and file_part != "contents":
            raise SourceError(f"{page.source}: link to unknown page '{target}'")
        out.append(f'<a href="{href(page.folder, target)}"> {text(label)}</a>')
        pos = m.end()
    out.append(text(s[pos:]))
    # The blank after an opening tag lets the search find the first word;
    # the engine folds it into the blank before the tag.
    return BOLD.sub(r"<b> \1</b>", "".join(out))


def render_body(page, pages):
    out = []
    para = []
    block = None          # "ul", "table" or "quiz" while one is open
    question = None

    def flush_para():
        if para:
            out.append("<p> " + inline(page, pages, " ".join(para)) + "</p>")
            para.clear()

    def open_block(kind):
        nonlocal block
        if block == kind:
            return
        close_block()
        out.append({"ul": "<ul>", "table": '<table class="facts">',
                    "quiz": '<ol class="quiz">'}[kind])
        block = kind

    def close_block():
        nonlocal block
        if question is not None:
            raise SourceError(f"{page.source}: question without answer")
        if block:
            out.append({"ul": "</ul>", "table": "</table>",
                        "quiz": "</ol>"}[block])
        block = None

    for raw in page.body:
        line = raw.strip()
        if not line:
            flush_para()
            close_block()
            continue
        if line.startswith("## "):
            flush_para()
            close_block()
            out.append("<h2> " + inline(page, pages, line[3:]) + "</h2>")
        elif line.startswith("- "):
            flush_para()
            open_block("ul")
            out.append("<li> " + inline(page, pages, line[2:]) + "</li>")
        elif line.startswith("~ "):
            flush_para()
            open_block("table")
            left, sep, right = line[2:].partition("|")
            if not sep:
                raise SourceError(f"{page.source}: table row without '|'")
            out.append('<tr><th> ' + inline(page, pages, left.strip())
                       + '</th><td> ' + inline(page, pages, right.strip())
                       + "</td></tr>")
        elif line.startswith("Q: "):
            flush_para()
            open_block("quiz")
            if question is not None:
                raise SourceError(f"{page.source}: question without answer")
            question = line[3:]
        elif line.startswith("A: "):
            if question is None:
                raise SourceError(f"{page.source}: answer without question")
            out.append("<li> " + inline(page, pages, question)
                       + "<details><summary> Show the answer</summary><p> "
                       + inline(page, pages, line[3:]) + "</p></details></li>")
            question = None
        elif line.startswith("> "):
            flush_para()
            close_block()
            out.append('<p class="wide"> ' + inline(page, pages, line[2:])
                       + "</p>")
        elif line.startswith("! "):
            flush_para()
            close_block()
            out.append('<p class="note"> ' + inline(page, pages, line[2:])
                       + "</p>")
        else:
            if block:
                close_block()
            para.append(line)
    flush_para()
    close_block()
    return out


def see_also(page, pages):
    targets = []
    if len(page.path.split("/")) == 3:
        folder_pages = sorted(p for p in pages if posixpath.dirname(p) == page.folder)
        start = start_page(*page.folder.split("/"))
        if start:
            folder_pages.sort(key=lambda p: p != page.folder + "/" + start)
        targets = [p for p in folder_pages if p != page.path]
    for a in page.also:
        if a not in pages and a != "contents":
            raise SourceError(f"{page.source}: 'also' names unknown page '{a}'")
        targets.append(a)
    if not targets:
        return []
    out = ['<div class="seealso">', "<h2> See also</h2>", "<ul>"]
    for t in targets:
        if t == "contents":
            label = "Contents"
        else:
            label = pages[t].title
            country = t.split("/")[0]
            if (t.count("/") == 2 and country != page.path.split("/")[0]
                    and not any(w in label for w in COUNTRY_WORDS[country])):
                label += " (" + COUNTRY_WORDS[country][0] + ")"
        out.append(f'<li><a href="{href(page.folder, t)}">{text(label)}</a></li>')
    out += ["</ul>", "</div>"]
    return out


def fill(template, **values):
    out = template
    for k, v in values.items():
        out = out.replace("{{" + k + "}}", v)
    if "{{" in out:
        raise SourceError("template has an unfilled field")
    return out


def style_href(folder):
    return href(folder, "style")[:-len(".htm")] + ".css"


def crumb(page):
    parts = page.path.split("/")
    if len(parts) == 3:
        return COUNTRY_TITLES[parts[0]] + " - " + TOPIC_TITLES[parts[1]]
    return "Tessavelle reader"


def render_page(page, pages, template):
    body = [f'<p class="crumb"> {text(crumb(page))}</p>',
            f"<h1> {text(page.title)}</h1>"]
    body += render_body(page, pages)
    body += see_also(page, pages)
    body.append('<p class="totop"><a href="#top">Back to the top</a></p>')
    kind = "help" if page.path == "HELP/HELP" else "page"
    return fill(template, TITLE=text(page.title), STYLE=style_href(page.folder),
                CLASS=kind, BODY="\n".join(body))


def render_contents(pages, template):
    body = ['<p class="crumb"> Tessavelle reader</p>', "<h1> Contents</h1>",
            "<p> All the topic pages of the seven countries. Under each topic, "
            "the page that the topic menu opens usually comes first. The photo "
            "slideshows are opened from the topic menu (SLIDE-SHOW).</p>",
            '<p class="jump">']
    body.append(" | ".join(f'<a href="#c{i + 1}">{text(COUNTRY_TITLES[c])}</a>'
                           for i, c in enumerate(COUNTRIES)))
    body.append("</p>")
    for i, country in enumerate(COUNTRIES):
        body.append(f'<h2 id="c{i + 1}"> {text(COUNTRY_TITLES[country])}</h2>')
        body.append('<div class="toc">')
        for topic in topics_of(country):
            folder = f"{country}/{topic}"
            paths = sorted(p for p in pages if posixpath.dirname(p) == folder)
            start = start_page(country, topic)
            if start:
                paths.sort(key=lambda p: p != folder + "/" + start)
            body.append(f"<h3> {text(TOPIC_TITLES[topic])}</h3>")
            body.append("<ul>")
            for p in paths:
                body.append(f'<li><a href="{href("", p)}">{text(pages[p].title)}</a></li>')
            body.append("</ul>")
        body.append("</div>")
        body.append('<p class="totop"><a href="#top">Back to the top</a></p>')
    body += ['<p> See also: <a href="read%20me.htm">Read me</a> | '
             '<a href="HELP/HELP.htm">Help</a></p>']
    return fill(template, TITLE="Contents", STYLE="style.css", CLASS="page",
                BODY="\n".join(body))


BLANK = """<!DOCTYPE html>
<html>
<head>
<meta charset="windows-1250">
<title></title>
</head>
<body style="background: #ffffff; margin: 0"></body>
</html>
"""


def encode(s, where):
    s = s.replace("\r\n", "\n").replace("\n", "\r\n")
    try:
        return s.encode("cp1250")
    except UnicodeEncodeError as e:
        raise SourceError(f"{where}: character {s[e.start]!r} has no "
                          "Windows-1250 code")


def build():
    pages = collect()
    with open(TEMPLATE, encoding="utf-8") as f:
        template = f.read()
    outputs = {}
    for path, page in pages.items():
        outputs[path + ".htm"] = encode(render_page(page, pages, template),
                                        page.source)
    outputs["contents.htm"] = encode(render_contents(pages, template),
                                     "contents")
    outputs["BLANK.htm"] = encode(BLANK, "BLANK")
    with open(STYLE, "rb") as f:
        outputs["style.css"] = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    return outputs


def owned_stale_files(library, outputs):
    """Generated pages whose source is gone, in the folders this tool owns."""
    stale = []
    for country in COUNTRIES:
        for topic in topics_of(country):
            folder = os.path.join(library, country, topic)
            if not os.path.isdir(folder):
                continue
            for n in os.listdir(folder):
                rel = f"{country}/{topic}/{n}"
                if n.lower().endswith(".htm") and rel not in outputs:
                    stale.append(rel)
    return sorted(stale)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--library",
                        default=os.path.join(HERE, "..", "..", "library"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        outputs = build()
    except (SourceError, OSError) as e:
        print(f"build_pages: {e}", file=sys.stderr)
        return 2
    library = os.path.normpath(args.library)
    differ = []
    for rel, data in sorted(outputs.items()):
        target = os.path.join(library, rel)
        try:
            with open(target, "rb") as f:
                same = f.read() == data
        except FileNotFoundError:
            same = False
        if same:
            continue
        differ.append(rel)
        if not args.check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    stale = owned_stale_files(library, outputs)
    if args.check:
        for rel in differ:
            print(f"differs: {rel}")
        for rel in stale:
            print(f"stale: {rel}")
        return 1 if differ or stale else 0
    for rel in stale:
        os.remove(os.path.join(library, rel))
    print(f"build_pages: {len(outputs)} files, {len(differ)} written, "
          f"{len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
