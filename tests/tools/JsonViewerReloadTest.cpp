// Reloading a JSON viewer's document from the central unit's web server (a
// local HTTP server beside the fake central unit, connected over UDP): a new
// text replaces the tree and marks the window, nothing back changes nothing,
// and a file's bare name is asked for as a path on the unit itself.
#include "support/ConnectFixture.h"
#include "support/LocalHttpServer.h"

#include "core/Sonderzeichen.h"
#include "link/LinkApp.h"
#include "tools/JsonTreeModel.h"
#include "tools/WindowJSONtree.h"

#include <QToolButton>

namespace {

const QString kLoksPath = QStringLiteral("/app/api/loks.json");

class JsonViewerReloadTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        ASSERT_TRUE(server.start());
        App::setHttpPort(server.port());
        App::setHttpTimeoutMs(5000);
        viewer = WindowJSONtree::create();
    }
    void TearDown() override
    {
        App::setHttpPort(80);
        App::setHttpTimeoutMs(30000);
        ConnectFixture::TearDown();
    }

    QString rootText() const { return viewer->model()->index(0, 0).data().toString(); }

    FakeCentralUnit unit;
    LocalHttpServer server;
    WindowJSONtree *viewer = nullptr;
};

TEST_F(JsonViewerReloadTest, ANewTextReplacesTheTreeAndMarksTheWindow)
{
    connectUdp(unit);
    viewer->FillInJSONdata(QStringLiteral("[1]"), kLoksPath);
    server.serve(kLoksPath, "{\"a\": 1, \"b\": 2}");

    viewer->BevelButtonTasks[WindowJSONtree::kTaskReload]->click();

    EXPECT_EQ(server.requests(), QStringList({kLoksPath}));
    EXPECT_EQ(rootText(), QStringLiteral("{2}"));
    EXPECT_EQ(viewer->model()->rowCount(viewer->model()->index(0, 0)), 2);
    EXPECT_EQ(viewer->documentText(), QStringLiteral("{\"a\": 1, \"b\": 2}"));
    EXPECT_TRUE(viewer->thisChanged());
    EXPECT_TRUE(viewer->windowTitle().endsWith(Sonderzeichen::cDot));
}

TEST_F(JsonViewerReloadTest, NothingBackChangesNothing)
{
    viewer->FillInJSONdata(QStringLiteral("[1]"), kLoksPath);

    // No central unit connected: nothing is asked.
    viewer->ThisBevelButtonTask(WindowJSONtree::kTaskReload);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(viewer->thisChanged());

    connectUdp(unit);
    struct Case
    {
        const char *name;
        QByteArray body;
        int status;
    };
    const Case cases[] = {
        {"missing document", "404 Not Found", 404},
        {"not found page", "Not Found", 200},
        {"text that does not parse", "{\"a\": ", 200},
    };
    for (const Case &c : cases) {
        server.serve(kLoksPath, c.body, c.status);
        viewer->ThisBevelButtonTask(WindowJSONtree::kTaskReload);
        EXPECT_EQ(rootText(), QStringLiteral("[1]")) << c.name;
        EXPECT_EQ(viewer->documentText(), QStringLiteral("[1]")) << c.name;
        EXPECT_FALSE(viewer->thisChanged()) << c.name;
    }
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(JsonViewerReloadTest, AFileNameIsAskedForAsAPathOnTheUnit)
{
    connectUdp(unit);
    server.serve(QStringLiteral("/devs.json"), "{}");
    server.serve(QStringLiteral("/x@127.0.0.9"), "[]");
    server.serve(QStringLiteral("/Seite%201.json"), "[]");

    viewer->FillInJSONdata(QStringLiteral("[1]"), QStringLiteral("devs.json"));
    viewer->ThisBevelButtonTask(WindowJSONtree::kTaskReload);
    EXPECT_EQ(rootText(), QStringLiteral("{0}"));

    // Neither an "@" nor a blank makes the name anything but a path.
    viewer->FillInJSONdata(QStringLiteral("[1]"), QStringLiteral("x@127.0.0.9"));
    viewer->ThisBevelButtonTask(WindowJSONtree::kTaskReload);
    EXPECT_EQ(rootText(), QStringLiteral("[0]"));
    viewer->FillInJSONdata(QStringLiteral("[1]"), QStringLiteral("Seite 1.json"));
    viewer->ThisBevelButtonTask(WindowJSONtree::kTaskReload);
    EXPECT_EQ(rootText(), QStringLiteral("[0]"));

    EXPECT_EQ(server.requests(), QStringList({QStringLiteral("/devs.json"), QStringLiteral("/x@127.0.0.9"),
                                              QStringLiteral("/Seite%201.json")}));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

} // namespace
