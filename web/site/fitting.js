// Where the screens stand: the layouts a device gets, desktop or compact,
// each window fitted to the area, and child windows moved and sized by the
// student.

const root = document.documentElement;
const area = document.getElementById('area');

// With a mouse or a pen a screen keeps its design size, whatever the
// browser's zoom, and the screen or the page scrolls where it does not fit:
// text zoomed to 200 % is drawn twice as large. On a touch screen (a coarse
// pointer) nothing pans sideways. A phone, upright or sideways (narrower
// than the desktop design, or a screen whose short side is too short for
// it), gets the compact layouts: one column of large type and large
// targets, centred, that scrolls; a screen narrower still is scaled down
// to its width. A tablet keeps the desktop layouts, which fit it whole in
// either orientation; a window too big for it is scaled down to fit. The
// choice does not change when an on-screen keyboard takes the height.
// In another site's frame (a learning platform's player, whose size the
// student cannot change) a screen a little wider than the frame is scaled
// down to its width, so that nothing hides behind a scroll bar the student
// may never see; past that it scrolls, its type never below a legible size.
export const coarse = matchMedia('(pointer: coarse)');
const framed = (() => {
    try {
        return window.self !== window.top;
    } catch (error) {
        return true;
    }
})();
const smallestFramedScale = 0.8;
// The practice screens' desktop design is 752 pixels wide and about 410
// high under the menu bar; a phone's short side is below 500 pixels, a
// tablet's above 600.
const desktopWidth = 752;
const phoneSide = 500;
let compact = false;
export const wantCompact = () => coarse.matches &&
    (window.innerWidth < desktopWidth || Math.min(screen.width, screen.height) < phoneSide);
// The layouts in use: compact or desktop.
export const isCompact = () => compact;
export function chooseCompact() {
    compact = wantCompact();
    root.classList.toggle('compact', compact);
}

export function fit(view) {
    const { element, client } = view;
    // With a fine pointer a maximised screen is never scaled outside a
    // frame, and nothing is measured (which would lay the page out before
    // its first paint).
    if (!coarse.matches && view.maximised && !framed) {
        if (view.scale !== 1) Object.assign(client.style, { flex: '', width: '', height: '', transform: '' });
        view.scale = 1;
        return;
    }
    const width = area.clientWidth;
    const height = area.clientHeight;
    if (!width || !height) return;
    if (view.maximised) {
        const toWidth = Math.min(1, width / (view.designWidth || width));
        view.scale = coarse.matches ? toWidth : Math.max(smallestFramedScale, toWidth);
        const scaled = view.scale < 1;
        client.style.flex = scaled ? 'none' : '';
        client.style.width = scaled ? `${view.designWidth}px` : '';
        client.style.maxWidth = scaled ? 'none' : '';
        client.style.height = scaled ? `${height / view.scale}px` : '';
        client.style.transform = scaled ? `scale(${view.scale})` : '';
        return;
    }
    view.scale = coarse.matches ? Math.min(1, width / element.offsetWidth, height / element.offsetHeight) : 1;
    element.style.transform = view.scale < 1 ? `scale(${view.scale})` : '';
    keepReachable(view);
}

// A child window stays where its title bar can be taken again: whole
// inside the area when it fits, else its top left corner.
function keepReachable(view) {
    const style = view.element.style;
    const width = view.element.offsetWidth * view.scale;
    const height = view.element.offsetHeight * view.scale;
    const left = Math.max(0, Math.min(parseFloat(style.left) || 0, area.clientWidth - width));
    const top = Math.max(0, Math.min(parseFloat(style.top) || 0, area.clientHeight - height));
    style.left = `${left}px`;
    style.top = `${top}px`;
}

const minimumSize = { width: 160, height: 80 };

// The title bar moves the window with a mouse, a pen or a finger; a
// resizable window also takes its edges and corners, as on the desktop.
export function movable(view, titlebar, resizable) {
    const element = view.element;
    const drag = (handle, edges) => handle.addEventListener('pointerdown', (event) => {
        if (event.button !== 0 || event.target.closest('button') || view.maximised) return;
        event.preventDefault();
        handle.setPointerCapture(event.pointerId);
        const style = element.style;
        const size = getComputedStyle(element);
        const from = { x: event.clientX, y: event.clientY, left: parseFloat(style.left) || 0,
            top: parseFloat(style.top) || 0, width: parseFloat(size.width), height: parseFloat(size.height) };
        const move = (moved) => {
            const dx = (moved.clientX - from.x) / view.scale;
            const dy = (moved.clientY - from.y) / view.scale;
            const width = Math.max(minimumSize.width, from.width + (edges.includes('e') ? dx : edges.includes('w') ? -dx : 0));
            const height = Math.max(minimumSize.height, from.height + (edges.includes('s') ? dy : edges.includes('n') ? -dy : 0));
            if (!edges) {
                style.left = `${from.left + moved.clientX - from.x}px`;
                style.top = `${from.top + moved.clientY - from.y}px`;
                keepReachable(view);
                return;
            }
            if (edges.includes('w')) style.left = `${from.left + (from.width - width) * view.scale}px`;
            if (edges.includes('n')) style.top = `${from.top + (from.height - height) * view.scale}px`;
            style.width = `${width}px`;
            style.height = `${height}px`;
        };
        const end = () => {
            handle.removeEventListener('pointermove', move);
            handle.removeEventListener('pointerup', end);
            handle.removeEventListener('pointercancel', end);
            fit(view);
        };
        handle.addEventListener('pointermove', move);
        handle.addEventListener('pointerup', end);
        handle.addEventListener('pointercancel', end);
    });
    drag(titlebar, '');
    if (!resizable) return;
    for (const edges of ['n', 's', 'e', 'w', 'ne', 'nw', 'se', 'sw']) {
        const handle = document.createElement('div');
        handle.className = `resize ${edges}`;
        handle.dataset.resize = edges;
        element.append(handle);
        drag(handle, edges);
    }
}
