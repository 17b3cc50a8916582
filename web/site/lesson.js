// A teacher's lesson in the page's address (?type=2&range=20&test=10&lock=1):
// handed to the models as the address gives it, which decide what the lesson
// is and whether it holds; a faulty address is shown with what each wrong
// parameter takes, and the student may start without the lesson. At the end
// of a lesson's test the models hand over its result, which the student
// names, prints or closes.
import { lessonBridge } from './bridge.js';
import { tr } from './catalogue.js';

// The address's names that belong to a lesson, as the build took them from
// the models; every other parameter (lang, a platform's own) is left to its
// reader.
const lessonNames = JSON.parse(document.getElementById('lesson-form').textContent).names;

// Whether the address asks for a lesson at all.
export const lessonAsked = () =>
    [...new URLSearchParams(location.search).keys()].some((name) => lessonNames.includes(name));

function element(tag, attributes = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
}

// Asks the student what to do about a faulty lesson address: the promise
// settles once they chose to start without it.
function askWithoutLesson(problems) {
    const list = element('ul', { id: 'lesson-problems' },
        ...problems.map((problem) => element('li', {}, `${problem.name}=${problem.value}: ${problem.why}`)));
    const start = element('button', { id: 'lesson-without', value: 'start' }, tr('Start without the lesson'));
    const dialog = element('dialog', { id: 'lesson-fault', 'aria-labelledby': 'lesson-fault-title' },
        element('div', { class: 'titlebar', id: 'lesson-fault-title' }, tr('This lesson cannot be opened')),
        element('p', {}, tr('The lesson in this address has a fault:')), list,
        element('form', { method: 'dialog' }, start));
    document.body.append(dialog);
    dialog.showModal();
    start.focus();
    return new Promise((resolve) => dialog.addEventListener('close', () => {
        dialog.remove();
        resolve();
    }, { once: true }));
}

// Before the program starts: the address's lesson handed over, and the
// program started with it when it holds; else, when it was asked for, the
// student is asked first. Settles when the program may start.
export async function takeLesson() {
    if (!lessonAsked()) return;
    for (const [name, value] of new URLSearchParams(location.search)) {
        if (lessonNames.includes(name)) lessonBridge.value(name, value);
    }
    const reading = lessonBridge.read();
    if (reading.lesson) {
        lessonBridge.start();
        document.documentElement.dataset.lesson = reading.lesson.query;
        return;
    }
    document.documentElement.dataset.lesson = 'faulty';
    await askWithoutLesson(reading.problems);
}

// The result of a lesson's test, as the models made it: shown in a dialog
// with the student's name field, and as a sheet that is all a print shows.
export function showResult(request) {
    const result = JSON.parse(request.text);
    const name = element('input', { id: 'result-name', type: 'text', autocomplete: 'off' });
    const sheet = (withName) => {
        const facts = element('table', { class: 'result-facts' }, element('tbody', {},
            ...result.facts.map(([caption, value]) => element('tr', {}, element('th', { scope: 'row' }, caption),
                element('td', {}, value)))));
        const problems = element('table', { class: 'result-problems' }, element('tbody', {},
            ...result.problems.map((line) => element('tr', {}, element('td', {}, line.number),
                element('td', {}, line.equation), element('td', {}, line.answer), element('td', {}, line.judgement)))));
        const nameLine = withName ? element('p', { class: 'result-name-line' },
            element('strong', {}, result.nameCaption), ' ', element('span', { class: 'result-name' }, name.value))
            : element('p', {}, element('label', { for: 'result-name' }, result.nameCaption), ' ', name);
        return [element('h2', {}, `${result.title} – Quillfen 1`), nameLine, facts,
            element('h3', {}, result.problemsHeading), problems];
    };
    const printed = element('div', { id: 'result-sheet' });
    const print = element('button', { id: 'result-print', type: 'button' }, tr('Print...'));
    const close = element('button', { id: 'result-close', value: 'close' }, tr('Close'));
    const dialog = element('dialog', { id: 'result', 'aria-labelledby': 'result-title' },
        element('div', { class: 'titlebar', id: 'result-title' }, `${result.title} - Quillfen 1`),
        element('div', { class: 'result-page' }, ...sheet(false)),
        element('form', { method: 'dialog' }, print, close));
    // The printed sheet follows the name as it is typed.
    const fillSheet = () => printed.replaceChildren(...sheet(true));
    name.addEventListener('input', fillSheet);
    print.addEventListener('click', () => window.print());
    fillSheet();
    document.body.append(printed, dialog);
    dialog.showModal();
    name.focus();
    return new Promise((resolve) => dialog.addEventListener('close', () => {
        dialog.remove();
        printed.remove();
        resolve();
    }, { once: true }));
}
