// The page's dialogs: modal <dialog> elements of index.html. Each function
// opens one, settles when it closes (OK, Cancel, Escape) and puts the focus
// back on `back`, the element that had it before the command.

const $ = (id) => document.getElementById(id);

/** Whether a dialog is open. */
export const busy = () => document.querySelector('dialog[open]') !== null;

/** Alt and a letter in a dialog: the field whose label underlines it takes the focus. */
export function accessKey(key) {
    const labels = document.querySelectorAll('dialog[open] label');
    const label = [...labels].find((l) => l.querySelector('u')?.textContent.toLowerCase() === key);
    label?.control?.focus();
}

// Opens `dialog` and settles with the value of the button that closed it
// ('' for Escape). `focus` takes the focus first: an element, or a function
// that finds it. `refuse(value)`, when given, may keep the dialog open after
// a button: it returns the text that says why ('' to let it close), which the
// dialog's .field-error shows, and `focus` takes the focus again.
function run(dialog, back, focus = null, refuse = null) {
    const focusFirst = () => (typeof focus === 'function' ? focus() : focus)?.focus();
    const error = dialog.querySelector('.field-error');
    if (error) {
        error.textContent = '';
    }
    const form = dialog.querySelector('form');
    const check = (event) => {
        const value = event.submitter?.value ?? '';
        if (value === 'cancel') {
            return;
        }
        const why = refuse(value);
        if (why !== '') {
            event.preventDefault();
            error.textContent = why;
            focusFirst();
        }
    };
    if (refuse) {
        form.addEventListener('submit', check);
    }
    return new Promise((resolve) => {
        dialog.returnValue = '';
        dialog.addEventListener(
            'close',
            () => {
                form.removeEventListener('submit', check);
                back?.focus();
                resolve(dialog.returnValue);
            },
            { once: true },
        );
        dialog.showModal();
        focusFirst();
    });
}

/** A message box with an OK button: the reminders. */
export async function message(id, text, back) {
    $(`${id}Text`).textContent = text;
    await run($(id), back);
}

/** The question asked before a plain-text file that loses characters is saved. */
export async function confirmSave(question, back) {
    $('QuestionText').textContent = question;
    return (await run($('Question'), back)) === 'save';
}

// The extension of a file name, dot included ('' for none).
function extension(name) {
    const base = name.slice(Math.max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    const dot = base.lastIndexOf('.');
    return dot > 0 ? base.slice(dot) : '';
}

const saveName = $('SaveName');
const saveType = $('SaveType');
// Choosing a type gives the name that type's extension.
saveType.addEventListener('change', () => {
    const name = saveName.value.trim();
    if (saveType.value && name) {
        saveName.value = name.slice(0, name.length - extension(name).length) + saveType.value;
    }
});

// The longest name the browser saves a download under: a file's name may have
// 255 bytes of UTF-8 (ext4 and APFS; NTFS's 255 UTF-16 units allow that too),
// and Chromium adds ".crdownload" while it downloads; a longer name saves
// nothing, and says nothing. The default extension counts.
const LONGEST_NAME = 255 - '.crdownload'.length;

// The name to download of what the Save As box holds: only the name, since
// the browser chooses the folder, with the default extension ".TXT" when it
// has none.
function fileName() {
    const name = saveName.value.trim().split(/[\\/]/).pop();
    return extension(name) === '' && name !== '' ? `${name}.TXT` : name;
}

// Why a name cannot be saved under, or ''.
function refusedName() {
    const name = fileName();
    if (name === '') {
        return 'Type a file name.';
    }
    const size = new TextEncoder().encode(name).length;
    if (size > LONGEST_NAME) {
        const length = [...name].length;
        return length === size
            ? `The name is too long: ${length} characters; a file's name may have at most ${LONGEST_NAME}.`
            : `The name is too long: ${length} characters, ${size} bytes; a file's name may have at most ${LONGEST_NAME} bytes.`;
    }
    return '';
}

/**
 * The Save As box: the name of the file to download; null when cancelled. A
 * name that no file can have is refused in the box, which says why.
 */
export async function saveFileName(back) {
    if (!saveName.value) {
        saveName.value = 'Lexiquanta.txt';
        saveType.value = '.txt';
    }
    if ((await run($('SaveDialog1'), back, saveName, refusedName)) !== 'save') {
        return null;
    }
    return fileName();
}

const fontFields = {
    name: $('FontName'),
    size: $('FontSize'),
    bold: $('FontBold'),
    italic: $('FontItalic'),
    underline: $('FontUnderline'),
    strikeOut: $('FontStrikeOut'),
};
const flags = ['bold', 'italic', 'underline', 'strikeOut'];

function showSample() {
    const sample = $('FontSample').style;
    sample.fontFamily = `"${fontFields.name.value.replace(/["\\]/g, '')}", sans-serif`;
    sample.fontSize = `${Number(fontFields.size.value) || 10}pt`;
    sample.fontWeight = fontFields.bold.checked ? 'bold' : 'normal';
    sample.fontStyle = fontFields.italic.checked ? 'italic' : 'normal';
    sample.textDecoration =
        [
            fontFields.underline.checked && 'underline',
            fontFields.strikeOut.checked && 'line-through',
        ]
            .filter(Boolean)
            .join(' ') || 'none';
}
$('FontDialog1').addEventListener('input', showSample);

/** The Font box, opened on `font`: the chosen font, or null. */
export async function chooseFont(font, back) {
    fontFields.name.value = font.name;
    fontFields.size.value = String(font.size);
    for (const flag of flags) {
        fontFields[flag].checked = font[flag];
    }
    showSample();
    if ((await run($('FontDialog1'), back, fontFields.name)) !== 'ok') {
        return null;
    }
    const chosen = {
        name: fontFields.name.value.trim(),
        size: Number(fontFields.size.value),
    };
    for (const flag of flags) {
        chosen[flag] = fontFields[flag].checked;
    }
    return chosen;
}

// The basic colours offered, as the desktop's colour box offers them.
const basicColors = [
    ['Black', '#000000'],
    ['Maroon', '#800000'],
    ['Green', '#008000'],
    ['Olive', '#808000'],
    ['Navy', '#000080'],
    ['Purple', '#800080'],
    ['Teal', '#008080'],
    ['Grey', '#808080'],
    ['Silver', '#c0c0c0'],
    ['Red', '#ff0000'],
    ['Lime', '#00ff00'],
    ['Yellow', '#ffff00'],
    ['Blue', '#0000ff'],
    ['Fuchsia', '#ff00ff'],
    ['Aqua', '#00ffff'],
    ['White', '#ffffff'],
];
const colorValue = $('ColorValue');
const colorPicker = $('ColorPicker');
for (const [name, css] of basicColors) {
    const swatch = document.createElement('input');
    swatch.type = 'radio';
    swatch.name = 'BasicColor';
    swatch.value = css;
    swatch.setAttribute('aria-label', name);
    swatch.title = name;
    swatch.style.setProperty('--swatch', css);
    swatch.addEventListener('change', () => showColor(css));
    $('BasicColors').append(swatch);
}
function showColor(css, from = null) {
    if (from !== colorValue) {
        colorValue.value = css;
    }
    if (/^#[0-9a-f]{6}$/i.test(css)) {
        colorPicker.value = css.toLowerCase();
        for (const swatch of document.getElementsByName('BasicColor')) {
            swatch.checked = swatch.value === css.toLowerCase();
        }
    }
}
colorValue.addEventListener('input', () => showColor(colorValue.value, colorValue));
colorPicker.addEventListener('input', () => showColor(colorPicker.value));

/**
 * A colour box titled `title`, opened on `initial`: the chosen '#rrggbb', or
 * null. `refuse(css)` gives the text that says why a colour is refused, or ''.
 */
export async function chooseColor(title, initial, back, refuse = () => '') {
    $('ColorCaption').textContent = title;
    showColor(initial);
    // The basic colour chosen, or the field.
    const chosen = () =>
        [...document.getElementsByName('BasicColor')].find((s) => s.checked) ?? colorValue;
    const refused = () => (colorValue.validity.valid ? refuse(colorValue.value.toLowerCase()) : '');
    if ((await run($('ColorDialog1'), back, chosen, refused)) !== 'ok') {
        return null;
    }
    return colorValue.value.toLowerCase();
}

/** The About box. */
export async function about(texts, back) {
    $('AboutCaption').textContent = `About ${texts.product}`;
    $('AboutLabel1').textContent = texts.product;
    $('AboutLabel7').textContent = texts.version;
    $('AboutLabel2').textContent = texts.notice;
    const contact = $('AboutLabel3');
    contact.textContent = texts.contact;
    contact.href = `mailto:${texts.contact}?subject=${encodeURIComponent(texts.product)}`;
    await run($('FAbout'), back, $('AboutButton1'));
}

/** The box into which the clipboard's text is pasted: the text, or undefined when cancelled. */
export function paste(back) {
    const dialog = $('PasteDialog');
    const target = $('PasteTarget');
    target.value = '';
    // The text is kept here, not in the page: a clipboard of megabytes would
    // be laid out or copied into an attribute.
    let text = null;
    const pasted = (event) => {
        event.preventDefault();
        const data = event.clipboardData;
        text = data?.types.includes('text/plain') ? data.getData('text/plain') : null;
        dialog.close('pasted');
    };
    target.addEventListener('paste', pasted);
    return run(dialog, back, target).then((value) => {
        target.removeEventListener('paste', pasted);
        return value === 'pasted' ? text : undefined;
    });
}
