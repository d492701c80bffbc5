// A minimal page served by cpp-httplib, to weigh the HTTP library (bench/portal/choose-http).
#include <httplib.h>
#include <string>

int main(int, char** argv) {
    const std::string page = "<!doctype html><title>x</title>" + std::string(6000, 'x');
    httplib::Server server;
    // A worker thread per keep-alive connection: 8 (the default) leaves 42 of 50 waiting.
    const int threads = argv[2] ? std::stoi(argv[2]) : 8;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.Get("/", [&page](const httplib::Request&, httplib::Response& res) {
        res.set_content(page, "text/html");
    });
    return server.listen("127.0.0.1", std::stoi(argv[1])) ? 0 : 1;
}
