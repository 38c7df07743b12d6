// The menu bar: a menubar of menu buttons, each with its menu of commands,
// driven by the keyboard as a desktop menu bar is: F10 or an access key
// (Alt and the underlined letter) opens it, the arrow keys move, Enter or
// Space runs a command, a letter runs the command it underlines, Escape
// goes back a step and Tab leaves. Enter and Space are the buttons' own.

// The menus as the desktop's window has them: each item's id, its caption
// with "&" before the access key's letter, and the keys that run it
// elsewhere; "-" is a separator line.
const menus = [
    [
        'File1',
        '&File',
        [
            ['FromClipboard1', '&Numbers from Clipboard', 'Ctrl+Alt+V'],
            ['Generate1', '&Generate'],
            '-',
            ['SaveAs1', 'Save &As...'],
            '-',
            ['Print1', '&Print...', 'Ctrl+P'],
            '-',
            ['Open1', '&Close'],
        ],
    ],
    [
        'Edit4',
        '&Edit',
        [
            ['Undo1', '&Undo', 'Ctrl+Z'],
            '-',
            ['Cut1', 'Cu&t', 'Ctrl+X'],
            ['Copy1', '&Copy', 'Ctrl+C'],
            ['Paste1', '&Paste', 'Ctrl+V'],
            ['Delete1', '&Delete', 'Del'],
            '-',
            ['SelectAll1', 'Se&lect All', 'Ctrl+A'],
            '-',
            ['Font1', '&Font'],
            ['Background1', '&Background'],
        ],
    ],
    [
        'Help1',
        '&Help',
        [
            ['Licenseagriment1', '&License agreement'],
            ['Homepage1', '&Home page'],
            '-',
            ['about1', '&About...'],
        ],
    ],
];

// An element with its attributes and children.
function element(tag, attributes = {}, ...children) {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        e.setAttribute(name, value);
    }
    e.append(...children);
    return e;
}

// A menu button or item: its caption with the access key underlined.
function menuitem(id, caption) {
    const at = caption.indexOf('&');
    const key = caption[at + 1];
    const text = [caption.slice(0, at), element('u', {}, key), caption.slice(at + 2)];
    return element(
        'button',
        { id, role: 'menuitem', tabindex: '-1', 'data-key': key.toLowerCase() },
        ...text,
    );
}

// The keys as ARIA names them: "Ctrl+Alt+V" is "Control+Alt+V".
const ariaKeys = (keys) => keys.replace('Ctrl', 'Control').replace('Del', 'Delete');

function buildMenus(bar) {
    for (const [id, caption, items] of menus) {
        const button = menuitem(id, caption);
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        const menu = element('ul', { role: 'menu', 'aria-labelledby': id });
        menu.hidden = true;
        for (const item of items) {
            if (item === '-') {
                menu.append(element('li', { role: 'separator' }));
                continue;
            }
            const [itemId, itemCaption, keys] = item;
            const entry = menuitem(itemId, itemCaption);
            entry.replaceChildren(element('span', {}, ...entry.childNodes));
            if (keys) {
                entry.append(element('kbd', {}, keys));
                entry.setAttribute('aria-keyshortcuts', ariaKeys(keys));
            }
            menu.append(element('li', { role: 'none' }, entry));
        }
        bar.append(element('li', { role: 'none' }, button, menu));
    }
    bar.querySelector('[role=menuitem]').tabIndex = 0;
}

export class Menubar {
    /**
     * Builds the menus into `bar`, the role=menubar element; `commands`: a
     * function for each item's id.
     */
    constructor(bar, commands) {
        buildMenus(bar);
        this.bar = bar;
        this.commands = commands;
        this.buttons = [...bar.querySelectorAll(':scope > li > [role=menuitem]')];
        /** Called with a menu button before its menu opens. */
        this.beforeOpen = () => {};
        // Where the focus was before the menu bar took it.
        this.back = null;

        for (const button of this.buttons) {
            button.addEventListener('click', () => {
                if (this.isOpen(button)) {
                    this.close(button);
                } else {
                    this.open(button);
                }
            });
            button.addEventListener('keydown', (event) => this.#barKey(event, button));
            const menu = this.menuOf(button);
            menu.addEventListener('keydown', (event) => this.#menuKey(event, button));
            for (const item of this.itemsOf(button)) {
                item.addEventListener('click', () => this.run(item));
            }
        }
        bar.addEventListener('focusin', (event) => {
            if (!bar.contains(event.relatedTarget) && event.relatedTarget) {
                this.back = event.relatedTarget;
            }
        });
        // A click or the focus elsewhere closes the menus.
        document.addEventListener('pointerdown', (event) => {
            if (!bar.contains(event.target)) {
                this.closeAll();
            }
        });
        bar.addEventListener('focusout', (event) => {
            if (!bar.contains(event.relatedTarget)) {
                this.closeAll();
            }
        });
    }

    menuOf(button) {
        return button.nextElementSibling;
    }

    itemsOf(button) {
        return [...this.menuOf(button).querySelectorAll('[role=menuitem]')];
    }

    isOpen(button) {
        return button.getAttribute('aria-expanded') === 'true';
    }

    #roving(button) {
        for (const b of this.buttons) {
            b.tabIndex = b === button ? 0 : -1;
        }
    }

    /** The menu bar takes the focus on its first menu (F10). */
    focus() {
        this.back ??= document.activeElement;
        this.#roving(this.buttons[0]);
        this.buttons[0].focus();
    }

    /** Opens the menu of `button` with the focus on its first item. */
    open(button) {
        this.closeAll();
        this.beforeOpen(button);
        button.setAttribute('aria-expanded', 'true');
        this.menuOf(button).hidden = false;
        this.#roving(button);
        this.itemsOf(button)[0].focus();
    }

    close(button) {
        button.setAttribute('aria-expanded', 'false');
        this.menuOf(button).hidden = true;
    }

    closeAll() {
        for (const button of this.buttons) {
            this.close(button);
        }
    }

    /** Alt and a letter: opens the menu it underlines; false when none does. */
    openByKey(key) {
        const button = this.buttons.find((b) => b.dataset.key === key);
        if (!button) {
            return false;
        }
        this.back = this.bar.contains(document.activeElement) ? this.back : document.activeElement;
        this.open(button);
        return true;
    }

    // The focus goes back where it was before the menu bar took it.
    leave() {
        this.closeAll();
        const back = this.back;
        this.back = null;
        (back && back.isConnected ? back : document.getElementById('Edit1')).focus();
    }

    run(item) {
        if (item.getAttribute('aria-disabled') === 'true') {
            return;
        }
        this.leave();
        this.commands[item.id]?.();
    }

    #barKey(event, button) {
        const index = this.buttons.indexOf(button);
        const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
        if (step !== undefined) {
            const next = this.buttons[(index + step + this.buttons.length) % this.buttons.length];
            this.#roving(next);
            next.focus();
        } else if (event.key === 'ArrowDown') {
            this.open(button);
        } else if (event.key === 'ArrowUp') {
            this.open(button);
            this.itemsOf(button).at(-1).focus();
        } else if (event.key === 'Escape' || event.key === 'F10') {
            this.leave();
        } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey) {
            const other = this.buttons.find((b) => b.dataset.key === event.key.toLowerCase());
            if (!other) {
                return;
            }
            this.open(other);
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }

    #menuKey(event, button) {
        const items = this.itemsOf(button);
        const index = items.indexOf(document.activeElement);
        const move = (to) => items[(to + items.length) % items.length].focus();
        const barIndex = this.buttons.indexOf(button);
        switch (event.key) {
            case 'ArrowDown':
                move(index + 1);
                break;
            case 'ArrowUp':
                move(index - 1);
                break;
            case 'Home':
                move(0);
                break;
            case 'End':
                move(items.length - 1);
                break;
            case 'ArrowRight':
            case 'ArrowLeft': {
                const step = event.key === 'ArrowRight' ? 1 : -1;
                const n = this.buttons.length;
                this.open(this.buttons[(barIndex + step + n) % n]);
                break;
            }
            case 'Escape':
                this.close(button);
                button.focus();
                break;
            case 'Tab':
                this.leave();
                return;
            default: {
                if (event.key.length !== 1 || event.ctrlKey || event.metaKey) {
                    return;
                }
                const item = items.find((i) => i.dataset.key === event.key.toLowerCase());
                if (item) {
                    this.run(item);
                }
            }
        }
        event.preventDefault();
        event.stopPropagation();
    }
}
