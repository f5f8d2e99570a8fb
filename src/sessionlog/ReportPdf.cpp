#include "sessionlog/ReportPdf.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>
#include <functional>

#include "sessionlog/ReportCharts.h"
#include "sessionlog/ReportNumbers.h"
#include "sessionlog/ReportText.h"

namespace vellaro {

namespace {

// One unit a screen pixel: the charts lay themselves out in the screen's units, and fonts in
// points come out the same size on the page as on the screen.
constexpr int kDotsPerInch = 96;
constexpr double kGap = 8;

QFont font(double points, bool bold = false) {
    QFont f;
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Draws from the top of the page down, starting a new page where the next piece does not fit.
class Pages {
  public:
    Pages(std::function<void()> nextPage, QPainter& painter)
        : nextPage_(std::move(nextPage)),
          painter_(painter),
          area_(painter.viewport()),
          y_(area_.top()) {}

    double width() const { return area_.width(); }
    double left() const { return area_.left(); }
    double y() const { return y_; }
    double room() const { return area_.bottom() - y_; }
    QPainter& painter() { return painter_; }

    double textHeight(const QString& text, const QFont& f, double width) {
        painter_.setFont(f);
        return painter_
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    void text(const QString& text, const QFont& f, const QColor& colour = Qt::black) {
        if (text.isEmpty())
            return;
        const double height = textHeight(text, f, width());
        fit(height);
        painter_.setPen(colour);
        painter_.drawText(QRectF(left(), y_, width(), height), Qt::TextWordWrap | Qt::AlignLeft,
                          text);
        y_ += height + kGap;
    }

    // A new page when `height` does not fit in what is left of this one.
    void fit(double height) {
        if (height > room() && y_ > area_.top())
            newPage();
    }
    void advance(double height) { y_ += height; }
    void newPage() {
        nextPage_();
        y_ = area_.top();
    }

  private:
    std::function<void()> nextPage_;
    QPainter& painter_;
    QRectF area_;
    double y_;
};

void drawChart(QPainter& painter, QChart* chart, const QRectF& target) {
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns the chart from here
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    // A chart lays itself out at the next event round; the page is drawn now.
    chart->layout()->activate();
    scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
}

void drawCharts(Pages& pages, const Report& r, double height) {
    const double w = (pages.width() - kGap) / 2;
    const double h = (height - kGap) / 2;
    QChart* (*const charts[])(const Report&) = {pressesPerMinuteChart, reactionTimeChart,
                                                scanCyclesChart, listeningChart};
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(pages.left() + (i % 2) * (w + kGap), pages.y() + (i / 2) * (h + kGap), w,
                          h);
        drawChart(pages.painter(), charts[i](r), cell);
    }
    pages.advance(height + kGap);
}

// The table of sessions, its header again on each page it runs onto.
void drawSessionTable(Pages& pages, const Report& r) {
    const QStringList header = sessionTableHeader();
    // Widths by what the columns hold: the playlists' names take the most.
    const QList<double> shares{1.4, 1.1, 0.8, 2.2, 1.5, 0.9, 0.9, 0.9, 0.9};
    Q_ASSERT(shares.size() == header.size());
    double total = 0;
    for (double share : shares)
        total += share;
    QList<double> widths;
    for (double share : shares)
        widths.append(pages.width() * share / total);
    const QFont bold = font(9, true);
    const QFont plain = font(9);
    constexpr double kPad = 3;

    const auto rowHeight = [&](const QStringList& cells, const QFont& f) {
        double height = 0;
        for (qsizetype c = 0; c < cells.size(); ++c)
            height = qMax(height, pages.textHeight(cells[c], f, widths[c] - 2 * kPad));
        return height + 2 * kPad;
    };
    const auto drawRow = [&](const QStringList& cells, const QFont& f, bool rule) {
        const double height = rowHeight(cells, f);
        QPainter& p = pages.painter();
        p.setFont(f);
        p.setPen(Qt::black);
        double x = pages.left();
        for (qsizetype c = 0; c < cells.size(); ++c) {
            p.drawText(QRectF(x + kPad, pages.y() + kPad, widths[c] - 2 * kPad, height),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, cells[c]);
            x += widths[c];
        }
        pages.advance(height);
        p.setPen(QPen(rule ? Qt::black : Qt::lightGray, rule ? 1 : 0.5));
        p.drawLine(QPointF(pages.left(), pages.y()),
                   QPointF(pages.left() + pages.width(), pages.y()));
    };

    pages.text(QStringLiteral("Sessions"), font(12, true));
    drawRow(header, bold, true);
    for (const SessionSummary& s : r.sessions) {
        const QStringList cells = sessionTableRow(s);
        const double height = rowHeight(cells, plain);
        if (height > pages.room()) {
            pages.newPage();
            drawRow(header, bold, true);
        }
        drawRow(cells, plain, false);
    }
    pages.advance(kGap);
}

void drawReport(Pages& pages, const Report& r, const QString& privacy) {
    pages.text(rangeText(r), font(16, true));
    pages.text(summaryText(r), font(10));
    // The charts take what the page has left under the texts that follow them.
    const QString timed = timedScanningText(r);
    const QString warning = undoWarningText(r.undo);
    double below = pages.textHeight(timed, font(10, true), pages.width()) + kGap;
    if (!warning.isEmpty())
        below += pages.textHeight(warning, font(10, true), pages.width()) + kGap;
    drawCharts(pages, r, qMax(200.0, pages.room() - below - kGap));
    pages.text(timed, font(10, true));
    pages.text(warning, font(10, true), QColor(180, 0, 0));

    pages.newPage();
    if (!r.sessions.isEmpty())
        drawSessionTable(pages, r);
    pages.text(privacy, font(9));
}

}  // namespace

QByteArray reportPdf(const Report& r, const QString& privacy) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kDotsPerInch);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setTitle(rangeText(r));
        pdf.setCreator(QStringLiteral("Vellaro"));
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        Pages pages([&pdf] { pdf.newPage(); }, painter);
        drawReport(pages, r, privacy);
    }
    return buffer.data();
}

}  // namespace vellaro
