// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The maker of a teacher's own dictation. The fields are written as the dictation's text file
// (docs/changing-the-dictation.md), and that text goes, as a resource of its own, into the
// page this page holds (#saved-page): the program of a teacher's dictation as one page. That
// page is what "Спробувати" runs, in the frame, and what "Зберегти диктант" saves, so a
// dictation is tried exactly as it is saved. Its program reads the dictation and says what is
// wrong with it; this page puts each problem beside its field, and measures in the window, in
// its own fonts, the texts that must fit their labels. Nothing is saved while a problem
// stands. What a teacher types reaches a page only as text: as the field's value, as text of
// an element, or in base64.
(function () {
  'use strict';

  var header = 'zapovik: свій диктант, версія 1';
  var largestFile = 64 * 1024;
  // Each field's name in the file and in the program's messages, and the element of its problem.
  var fields = [
    { name: 'Назва', id: 'title' },
    { name: 'Завдання', id: 'instruction' },
    { name: 'Наприкінці', id: 'end' },
    { name: 'Час на відповідь, с', id: 'time' },
    { name: 'Слова', id: 'words' },
    { name: 'Файл', id: 'file' },
  ];
  var byId = function (id) { return document.getElementById(id); };
  var form = byId('maker');
  var template = byId('saved-page').value;
  var buttons = Array.prototype.slice.call(form.querySelectorAll('button, .button'));

  var wordLines = function () {
    var lines = byId('words').value.split('\n');
    while (lines.length > 0 && lines[lines.length - 1].trim() === '') {
      lines.pop();
    }
    return lines;
  };

  var answerTime = function () {
    if (form.elements.time.value === 'choice') {
      return 'на вибір від ' + byId('fewest').value + ' до ' + byId('most').value + ', спочатку ' + byId('first').value;
    }
    return byId('seconds').value;
  };

  // The dictation's text file, from the fields.
  var textOf = function () {
    return [header, 'Назва: ' + byId('title').value, 'Завдання: ' + byId('instruction').value,
            'Наприкінці: ' + byId('end').value, 'Час на відповідь, с: ' + answerTime(), 'Слова:']
      .concat(wordLines()).join('\n') + '\n';
  };

  // The fields, from a text file that the program has read without a problem of the file's.
  var fill = function (text) {
    var lines = text.replace(/^\uFEFF/, '').split(/\r?\n/).slice(1);
    var words = lines.findIndex(function (line) { return line.trim() === 'Слова:'; });
    lines.slice(0, words).forEach(function (line) {
      var field = fields.find(function (candidate) { return line.indexOf(candidate.name + ':') === 0; });
      if (!field) {
        return;
      }
      var value = line.slice(field.name.length + 1).trim();
      if (field.id !== 'time') {
        byId(field.id).value = value;
        return;
      }
      var choice = /^на вибір від (\d+) до (\d+), спочатку (\d+)$/.exec(value);
      form.elements.time.value = choice ? 'choice' : 'fixed';
      if (choice) {
        byId('fewest').value = choice[1];
        byId('most').value = choice[2];
        byId('first').value = choice[3];
      } else {
        byId('seconds').value = value;
      }
    });
    var rest = lines.slice(words + 1);
    while (rest.length > 0 && rest[rest.length - 1].trim() === '') {
      rest.pop();
    }
    byId('words').value = rest.join('\n') + '\n';
  };

  var escaped = function (text) {
    return text.replace(/[&<>"']/g, function (c) { return '&#' + c.charCodeAt(0) + ';'; });
  };

  // The page of one file that runs this dictation: the program's, with the dictation in it.
  var pageOf = function (text, title) {
    var bytes = new TextEncoder().encode(text);
    var binary = '';
    for (var i = 0; i < bytes.length; ++i) {
      binary += String.fromCharCode(bytes[i]);
    }
    var resource = '<script type="text/plain" data-zapovik-resource="DICTATION" data-crc32="' +
      ZapovikPageResources.crc32(bytes) + '">' + btoa(binary) + '</' + 'script>';
    // The dictation goes in first: base64 holds no marker, while a title may.
    return template.split('@ZAPOVIK_DICTATION@').join(resource).split('@ZAPOVIK_TITLE@').join(escaped(title));
  };

  // Resolves to the frame's document once its program shows the window or has said why not.
  var runInFrame = function (page) {
    var old = byId('trial');
    var frame = document.createElement('iframe');
    frame.id = 'trial';
    frame.title = 'Вікно диктанту';
    old.replaceWith(frame);
    return new Promise(function (resolve) {
      frame.addEventListener('load', function () {
        var frameDocument = frame.contentDocument;
        if (frameDocument.documentElement.dataset.zapovik === 'loading') {
          frameDocument.addEventListener('zapovik-settled', function () { resolve(frameDocument); }, { once: true });
        } else {
          resolve(frameDocument);
        }
      }, { once: true });
      frame.srcdoc = page;
    });
  };

  // The program's lines "Поле: …", each under its field's name.
  var problemsIn = function (frameDocument) {
    var problems = [];
    frameDocument.querySelectorAll('.zapovik-error').forEach(function (line) {
      line.textContent.split('\n').forEach(function (text) {
        var field = fields.find(function (candidate) { return text.indexOf(candidate.name + ': ') === 0; });
        if (field) {
          problems.push({ field: field, message: text.slice(field.name.length + 2) });
        }
      });
    });
    if (problems.length === 0 && frameDocument.querySelector('.zapovik-error')) {
      problems.push({ field: fields[5], message: frameDocument.querySelector('.zapovik-error').textContent });
    }
    return problems;
  };

  // The texts that do not fit their labels, each put in its label for a moment, in the
  // window's own font, as the window draws it.
  var outside = function (frameDocument, selector, text) {
    var element = frameDocument.querySelector(selector);
    var old = [element.textContent, element.hidden];
    element.textContent = text;
    element.hidden = false;
    var range = frameDocument.createRange();
    range.selectNodeContents(element);
    var inner = range.getBoundingClientRect();
    var box = element.getBoundingClientRect();
    element.textContent = old[0];
    element.hidden = old[1];
    return inner.left < box.left - 0.01 || inner.right > box.right + 0.01;
  };
  var promptOf = function (line) { return line.trim().replace(/\[[^\]]*\]/g, '...'); };
  var answerOf = function (line) { return line.trim().replace(/[[\]]/g, ''); };
  var tooWide = function (frameDocument) {
    var problems = [];
    var wide = function (field, selector, text, message) {
      if (outside(frameDocument, selector, text)) {
        problems.push({ field: fields.find(function (candidate) { return candidate.id === field; }), message: message });
      }
    };
    wide('title', '.zapovik-caption', byId('title').value.trim(), 'назва не вміщається в заголовку вікна: скоротіть її');
    wide('instruction', '[data-name=Label1]', byId('instruction').value.trim(), 'текст не вміщається у вікні: скоротіть його');
    wide('end', '[data-name=Label1]', byId('end').value.trim(), 'текст не вміщається у вікні: скоротіть його');
    wordLines().forEach(function (line, index) {
      if (line.trim() !== '') {
        wide('words', '[data-name=Label2]', promptOf(line), 'рядок ' + (index + 1) + ' «' + line.trim() +
             '»: слово не вміщається у вікні: скоротіть його');
      }
    });
    return problems;
  };

  var show = function (problems) {
    fields.forEach(function (field) {
      var mine = problems.filter(function (problem) { return problem.field === field; });
      byId(field.id + '-problem').textContent = mine.map(function (problem) { return problem.message; }).join('\n');
      var input = field.id === 'time' ? null : byId(field.id);
      if (input) {
        input.toggleAttribute('aria-invalid', mine.length > 0);
      }
    });
  };

  // Runs the dictation of the fields in the frame: resolves to its page and text, or to
  // nothing where a problem stands, each then said beside its field.
  var check = function () {
    var text = textOf();
    var page = pageOf(text, byId('title').value.trim());
    byId('saved').textContent = '';
    return runInFrame(page).then(function (frameDocument) {
      var problems = problemsIn(frameDocument);
      // The program's own lines say it again: the frame goes while they stand.
      byId('trial').hidden = problems.length > 0;
      if (problems.length === 0) {
        problems = tooWide(frameDocument);
      }
      show(problems);
      return problems.length === 0 ? { page: page, text: text } : null;
    });
  };

  // The title in Latin letters, as Ukrainian is written in them (the national table of 2010).
  var latin = {
    а: 'a', б: 'b', в: 'v', г: 'h', ґ: 'g', д: 'd', е: 'e', є: 'ie', ж: 'zh', з: 'z', и: 'y', і: 'i', ї: 'i',
    й: 'i', к: 'k', л: 'l', м: 'm', н: 'n', о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ф: 'f', х: 'kh',
    ц: 'ts', ч: 'ch', ш: 'sh', щ: 'shch', ь: '', ю: 'iu', я: 'ia',
  };
  var atWordStart = { є: 'ye', ї: 'yi', й: 'y', ю: 'yu', я: 'ya' };
  var fileName = function (title) {
    var lower = title.toLowerCase().replace(/зг/g, 'zgh').replace(/['’ʼ]/g, '');
    var name = lower.replace(/[а-яґєії]/g, function (c, at) {
      return at === 0 || !/[а-яґєіїa-z]/.test(lower[at - 1]) ? atWordStart[c] || latin[c] : latin[c];
    });
    name = name.replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 60).replace(/-+$/, '');
    return name || 'dyktant';
  };

  var download = function (name, type, content) {
    var url = URL.createObjectURL(new Blob([content], { type: type }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    byId('saved').textContent = 'Збережено: ' + name;
  };

  var printAnswers = function () {
    byId('sheet-title').textContent = byId('title').value.trim();
    byId('sheet-instruction').textContent = byId('instruction').value.trim();
    var rows = byId('sheet-words');
    rows.replaceChildren();
    wordLines().filter(function (line) { return line.trim() !== ''; }).forEach(function (line, index) {
      var row = document.createElement('tr');
      [String(index + 1), promptOf(line), answerOf(line)].forEach(function (text) {
        var cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      });
      rows.append(row);
    });
    window.print();
  };

  // One action at a time: a second click while the frame loads would race the first.
  var busy = false;
  var act = function (action) {
    return function () {
      if (busy) {
        return;
      }
      busy = true;
      buttons.forEach(function (button) { button.setAttribute('aria-disabled', 'true'); });
      Promise.resolve(action()).finally(function () {
        busy = false;
        buttons.forEach(function (button) { button.removeAttribute('aria-disabled'); });
      });
    };
  };
  var base = function () { return fileName(byId('title').value.trim()); };
  byId('try').addEventListener('click', act(check));
  byId('save').addEventListener('click', act(function () {
    return check().then(function (checked) {
      if (checked) {
        download(base() + '.html', 'text/html', checked.page);
      }
    });
  }));
  byId('save-text').addEventListener('click', act(function () {
    return check().then(function (checked) {
      if (checked) {
        download(base() + '.txt', 'text/plain;charset=utf-8', checked.text);
      }
    });
  }));
  byId('answers').addEventListener('click', act(function () {
    return check().then(function (checked) {
      if (checked) {
        printAnswers();
      }
    });
  }));

  // A file opened fills the fields only once the program has read it as a dictation's file.
  var open = function (file) {
    var said = function (message) {
      show([{ field: fields[5], message: message }]);
    };
    if (file.size > largestFile) {
      said('файл завеликий: файл диктанту має не більше 64 КБ');
      return Promise.resolve();
    }
    return file.arrayBuffer().then(function (content) {
      var text;
      try {
        text = new TextDecoder('utf-8', { fatal: true }).decode(content);
      } catch (error) {
        said('це не текстовий файл диктанту');
        return null;
      }
      return runInFrame(pageOf(text, 'Диктант')).then(function (frameDocument) {
        var problems = problemsIn(frameDocument).filter(function (problem) { return problem.field === fields[5]; });
        if (problems.length > 0) {
          show(problems);
          return null;
        }
        fill(text);
        return check();
      });
    });
  };
  byId('open-text').addEventListener('change', act(function () {
    var input = byId('open-text');
    var file = input.files[0];
    input.value = '';
    return file ? open(file) : null;
  }));
  // The label that opens the file chooser takes the keyboard as a button does.
  form.querySelector('.button').tabIndex = 0;
  form.querySelector('.button').addEventListener('keydown', function (event) {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      byId('open-text').click();
    }
  });
})();
