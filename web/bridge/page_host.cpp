/*
 * Turns what the host has kept into JSON for the page. A test's result is first written as a JSON
 * text of its own and queued like the other requests, so it keeps its place in their order.
 * Writing the requests out empties the queue, so none is handed over twice.
 */
#include "page_host.h"

namespace quillfen::web {

void WriteRequests(Json& json, PageHost& host) {
    json.Open('[');
    for (const PageHost::Request& request : host.Take()) {
        json.Open('{');
        json.Key("kind").String(request.kind);
        json.Key("text").String(request.text);
        json.Key("title").String(request.title);
        json.Key("slow").Bool(request.slow);
        json.Close('}');
    }
    json.Close(']');
}

void PageHost::ShowResult(const ResultDocument& result) {
    Json json;
    json.Open('{');
    json.Key("title").String(result.title);
    json.Key("facts").Open('[');
    for (const auto& [caption, value] : result.facts) {
        json.Open('[');
        json.String(caption);
        // String puts no comma before itself, so the pair's is written by hand.
        json.Raw(",");
        json.String(value);
        json.Close(']');
    }
    json.Close(']');
    json.Key("problemsHeading").String(result.problemsHeading);
    json.Key("problems").Open('[');
    for (const ResultDocument::Line& line : result.problems) {
        json.Open('{');
        json.Key("number").String(line.number);
        json.Key("equation").String(line.equation);
        json.Key("answer").String(line.answer);
        json.Key("judgement").String(line.judgement);
        json.Close('}');
    }
    json.Close(']');
    json.Key("nameCaption").String(result.nameCaption);
    json.Close('}');
    // WriteRequests later escapes this text as a string, giving JSON within JSON.
    requests_.push_back({"result", json.Text(), result.title});
}

}  // namespace quillfen::web
