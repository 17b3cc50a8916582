// The menu bar: the active screen's menu in place of the main one, with its
// drop-downs, worked with a pointer or from the keyboard as on the desktop.

const menu = document.getElementById('menu');

// The menu bar made anew from the models' items; choose(name) is an item
// without a drop-down chosen.
export function showMenu(items, choose) {
    menu.replaceChildren(...items.map((item) => menuItem(item, choose)));
}

function menuItem(item, choose) {
    // Roles and states are set as attributes, which every engine reads.
    const li = document.createElement('li');
    li.setAttribute('role', 'none');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = item.caption;
    button.dataset.menu = item.name;
    button.setAttribute('role', 'menuitem');
    li.append(button);
    if (item.children.length) {
        const list = document.createElement('ul');
        list.className = 'drop-down';
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', item.caption.replace(/&(.)/g, '$1'));
        list.hidden = true;
        list.append(...item.children.map((child) => menuItem(child, choose)));
        li.append(list);
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        button.addEventListener('click', () => openDropDown(button, list.hidden));
    } else {
        button.addEventListener('click', () => {
            closeDropDowns();
            choose(item.name);
        });
    }
    return li;
}

function openDropDown(button, open) {
    closeDropDowns();
    const list = button.nextElementSibling;
    list.hidden = !open;
    button.setAttribute('aria-expanded', String(open));
    if (open) list.querySelector('button').focus();
}

function closeDropDowns() {
    for (const list of menu.querySelectorAll('.drop-down')) {
        list.hidden = true;
        list.previousElementSibling.setAttribute('aria-expanded', 'false');
    }
}
document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) closeDropDowns();
});

// A drop-down closes when the focus leaves it and its menu; Escape in the
// menu bar gives the focus back to where it was before.
let focusBeforeMenu = null;
menu.addEventListener('focusin', (event) => {
    if (!menu.contains(event.relatedTarget)) focusBeforeMenu = event.relatedTarget;
});
menu.addEventListener('focusout', (event) => {
    const item = event.target.closest('#menu > li');
    if (!item?.contains(event.relatedTarget)) closeDropDowns();
});
// Where that place is gone, backToScreen() gives the focus to the screen.
function leaveMenu(backToScreen) {
    closeDropDowns();
    const back = focusBeforeMenu;
    focusBeforeMenu = null;
    if (back && back.isConnected && !back.closest('[hidden], [data-hidden]') && !back.disabled) {
        back.focus({ preventScroll: true });
        return;
    }
    document.activeElement?.blur();
    backToScreen();
}

// F10: the focus on the menu bar's first item.
export const focusMenuBar = () => menu.querySelector('button')?.focus();
export const inMenuBar = (element) => menu.contains(element);

// A key pressed in the menu bar: the arrows move along it and through a
// drop-down, Escape and Tab leave a drop-down, Escape the menu bar.
export function menuKey(event, backToScreen) {
    const tops = [...menu.children].map((li) => li.firstChild);
    const button = event.target;
    const index = tops.indexOf(button);
    const list = button.closest('.drop-down');
    if (event.key === 'Escape' && list) {
        // Out of the drop-down onto its item of the menu bar, as on the desktop.
        closeDropDowns();
        list.previousElementSibling.focus();
    } else if (event.key === 'Escape') {
        leaveMenu(backToScreen);
    } else if (event.key === 'Tab' && list) {
        // Tab leaves the drop-down closed and goes on from its item.
        closeDropDowns();
        list.previousElementSibling.focus();
        return;
    } else if (index >= 0 && (event.key === 'ArrowRight' || event.key === 'ArrowLeft')) {
        tops[(index + (event.key === 'ArrowRight' ? 1 : tops.length - 1)) % tops.length].focus();
    } else if (index >= 0 && event.key === 'ArrowDown' && button.nextElementSibling) {
        openDropDown(button, true);
    } else if (list && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
        const items = [...list.querySelectorAll('button')];
        const at = items.indexOf(button);
        items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
    } else {
        return;
    }
    event.preventDefault();
}
