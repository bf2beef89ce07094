# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""Writes the site's page «Завантажити» and SHA256SUMS for the files of its folder, download/.

The page lists each file with a line in Ukrainian that says who should take it, its size and
its SHA-256, grouped by the system it is for; SHA256SUMS holds the same sums, as sha256sum
writes them. The web build lists its pages of one file so, and scripts/release.sh every
package of a release, once their sizes and sums are known. A file that the page has no line
for stops it, so that no package goes unlisted.

    download-page.py [--signed] FOLDER [NAME...]
NAME... are files of FOLDER (all of them but the page, its sums and their signature unless
named). --signed links SHA256SUMS.asc too, which release.sh writes after this.
"""
import hashlib
import html
import pathlib
import re
import sys

PAGE = "index.html"
SUMS = "SHA256SUMS"
SIGNATURE = "SHA256SUMS.asc"

# The policy allows the site's own style sheets, fonts and icon, and nothing else: the page
# has no script at all.
POLICY = "default-src 'none'; style-src 'self'; font-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'"

# A Debian release by the number in a package's version, 1.0.0~deb13 (packaging/linux).
CODENAMES = {11: "bullseye", 12: "bookworm", 13: "trixie", 14: "forky"}

GROUPS = [
    ("windows", "Windows",
     "Для Windows від 7 до 11. Файли з <code>x86</code> у назві працюють на будь-якій Windows: "
     "якщо не знаєте, яка у вас, беріть їх."),
    ("linux", "Linux і Raspberry Pi",
     "Пакет установлюють командою <code>sudo apt install ./назва-файлу</code> у теці, де він лежить. "
     "Беріть пакет для своєї версії Debian: її показує команда <code>cat /etc/debian_version</code>, "
     "а потрібний тип (amd64, arm64 чи armhf) — команда <code>dpkg --print-architecture</code>."),
    ("page", "Одним файлом, у браузері",
     "Диктант одним файлом-сторінкою: нічого не треба встановлювати, і інтернет не потрібен. Такий "
     "файл відкривається в браузері на комп'ютері й на телефоні з Android (на iPhone та iPad — ні)."),
    ("site", "Для шкільного сайту", ""),
]


def debian(version):
    """What a .deb's version says of the Debian it is for: as "з …" and as "на основі …"."""
    match = re.search(r"~deb([0-9]+)$", version)
    if not match:
        return "з тим Debian, на якому його зібрано", "на основі того Debian, на якому його зібрано"
    number = int(match.group(1))
    name = f"Debian {number}" + (f" «{CODENAMES[number]}»" if number in CODENAMES else "")
    return f"з {name}", f"на основі {name}"


def deb(architecture, line):
    """A .deb of one architecture, of any Debian release: line(with_debian, based_on)."""
    return (rf"zapovik_(?P<version>[^_]+)_{architecture}\.deb", "linux", lambda m: line(*debian(m.group("version"))))


# Each kind of file, in the order the page lists them: the pattern of its name, its group,
# and who should take it. Files of one kind (two releases' .debs) follow their names.
KINDS = [
    (r"zapovik-[0-9.]+-windows-x86\.msi", "windows",
     lambda m: "Інсталятор для шкільного комп'ютера без прав адміністратора: він установлює диктант лише "
               "для вас і пароля адміністратора не просить. Обидва диктанти потім будуть у меню «Пуск»."),
    (r"zapovik-[0-9.]+-windows-x64\.msi", "windows", lambda m: "Той самий інсталятор для 64-розрядної Windows."),
    (r"zapovik-[0-9.]+-windows-x86\.zip", "windows",
     lambda m: "Без установлення: розпакуйте архів на флешку й запускайте диктант із неї на будь-якому "
               "комп'ютері, коли переходите з кабінету в кабінет."),
    (r"zapovik-[0-9.]+-windows-x64\.zip", "windows", lambda m: "Той самий архів для 64-розрядної Windows."),
    deb("amd64", lambda with_debian, based_on: f"Для комп'ютера {with_debian}."),
    deb("arm64", lambda with_debian, based_on:
        f"Для Raspberry Pi з 64-розрядною Raspberry Pi OS {based_on}, а також для інших комп'ютерів ARM "
        "із цією версією Debian."),
    deb("armhf", lambda with_debian, based_on: f"Для Raspberry Pi з 32-розрядною Raspberry Pi OS {based_on}."),
    (r"zapovik-[0-9.]+-dyktant\.html", "page",
     lambda m: "«Диктант» із повзунком, яким вибирають час на слово, від 2 до 20 секунд: для уроку на "
               "комп'ютері без інтернету чи з флешки."),
    (r"zapovik-fixed-[0-9.]+-dyktant-8-sekund\.html", "page",
     lambda m: "«Диктант (8 секунд)»: надішліть його учням на телефони в месенджері чи листом. "
               "Повзунка, який удома можна забути пересунути, у ньому немає."),
    (r"zapovik-[0-9.]+-svii-dyktant\.html", "page",
     lambda m: "«Свій диктант»: складайте диктанти зі своїми словами й своїм часом і зберігайте "
               "кожен одним файлом, навіть без інтернету."),
    (r"zapovik-[0-9.]+-web\.zip", "site",
     lambda m: "Увесь цей сайт, крім програм, одним архівом: передайте його тому, хто веде шкільний "
               "сайт, щоб розпакувати, увесь, у будь-яку теку сайту."),
]


def kind_of(name):
    for order, (pattern, group, line) in enumerate(KINDS):
        match = re.fullmatch(pattern, name)
        if match:
            return group, order, line(match)
    sys.exit(f"download-page.py: no line on the page for {name}, which it would leave out")


def size_text(size):
    """The size as a person reads it, in units of a thousand (as the site's budget counts)."""
    if size >= 1_000_000:
        text = f"{size / 1_000_000:.1f}".replace(".", ",") + "\u00a0МБ"
    elif size >= 1000:
        text = f"{round(size / 1000)}\u00a0КБ"
    else:
        text = f"{size}\u00a0Б"
    return f'<data value="{size}">{text}</data>'


def entry(name, size, digest, line):
    link = html.escape(name)
    return (f'<li>\n<a href="{link}" download>{link}</a>, {size_text(size)}\n'
            f'<p>{html.escape(line, quote=False)}</p>\n<p class="zapovik-sum">SHA-256: <code>{digest}</code></p>\n</li>')


def page(files, signed):
    listed = {}
    for name, size, digest in files:
        group, order, line = kind_of(name)
        listed.setdefault(group, []).append((order, name, entry(name, size, digest, line)))
    sections = []
    for group, title, about in GROUPS:
        if group in listed:
            items = "\n".join(text for _, _, text in sorted(listed[group]))
            intro = f"<p>{about}</p>\n" if about else ""
            sections.append(f"<section>\n<h2>{title}</h2>\n{intro}<ul>\n{items}\n</ul>\n</section>")
    if not {"windows", "linux"} & listed.keys():
        sections.append("<p>Програм для Windows, Linux і Raspberry Pi на цьому сайті немає.</p>")
    signature = f', а їхній підпис GPG — у <a href="{SIGNATURE}" download>{SIGNATURE}</a>' if signed else ""
    body = "\n".join(sections)
    return f"""<!DOCTYPE html>
<html lang="uk">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{POLICY}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Завантажити: Диктант</title>
<link rel="icon" type="image/png" sizes="32x32" href="../icon-32.png">
<link rel="stylesheet" href="../window.css">
<link rel="stylesheet" href="../site.css">
</head>
<body>
<main class="zapovik-index zapovik-downloads">
<p><a href="../index.html">← Диктант</a></p>
<h1>Завантажити</h1>
<p>Біля кожного файлу написано, для кого він, який він завбільшки і яка його контрольна сума
<span class="zapovik-term">SHA-256</span>: за нею можна перевірити, що файл завантажився цілим.</p>
{body}
<p>Контрольні суми всіх файлів — у <a href="{SUMS}" download>{SUMS}</a>{signature}. У Linux файли перевіряє
команда <code>sha256sum -c --ignore-missing {SUMS}</code>, у Windows суму одного файлу показує
<code>certutil -hashfile назва-файлу SHA256</code>.</p>
</main>
</body>
</html>
"""


def main():
    arguments = sys.argv[1:]
    signed = arguments[:1] == ["--signed"]
    if signed:
        arguments = arguments[1:]
    if not arguments:
        sys.exit(__doc__)
    folder = pathlib.Path(arguments[0])
    names = arguments[1:] or [path.name for path in folder.iterdir()
                              if path.is_file() and path.name not in (PAGE, SUMS, SIGNATURE)]
    files = []
    for name in sorted(names):
        data = (folder / name).read_bytes()
        files.append((name, len(data), hashlib.sha256(data).hexdigest()))
    (folder / SUMS).write_text("".join(f"{digest}  {name}\n" for name, _, digest in files), "utf-8")
    (folder / PAGE).write_text(page(files, signed), "utf-8")


main()
