/*
 * Gives the application its look and language, and paints its own pictures. AplicaTema() needs a
 * live QApplication and sets style, palette, font, icons, translation and window icon in one go.
 * PreparaDatasDoBrasil() touches only the environment, so it has to run before the locale is read
 * from there. The program icon and the splash picture share one drawing of the mark, scaled to the
 * area each gives it.
 */
#include "ui/tema.h"

#include "ui/dialogos_de_arquivos.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

namespace velvora::ui {
namespace {

constexpr auto marcaDeTemaAplicado = "temaAplicado";

QPalette Paleta()
{
    const QColor texto(0x20, 0x26, 0x2e);
    const QColor fundo(0xf1, 0xf3, 0xf6);
    QPalette paleta(QColor(0xf6, 0xf7, 0xf9), fundo);
    paleta.setColor(QPalette::Base, Qt::white);
    paleta.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf8, 0xfc));
    paleta.setColor(QPalette::Highlight, cor::Destaque);
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    paleta.setColor(QPalette::Mid, QColor(0xcd, 0xd3, 0xdb));
    // Disabled boxes take the window's colour. setColor() without a group writes all groups, so
    // each Disabled colour has to be set after the general one.
    paleta.setColor(QPalette::Disabled, QPalette::Base, fundo);
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        paleta.setColor(papel, texto);
        paleta.setColor(QPalette::Disabled, papel, QColor(0x87, 0x8e, 0x98));
    }
    return paleta;
}

void InstalaIcones()
{
    // Without a desktop session Qt knows no folder of icons.
    const QStringList pastas =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory);
    // The folders found go first, so they are searched before Qt's own.
    QIcon::setThemeSearchPaths(pastas + QIcon::themeSearchPaths());
    QIcon::setThemeName("breeze");
}

void InstalaPortugues()
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    // installTranslator() does not take ownership; the application as parent keeps the translator
    // alive. If the file does not load, Qt's texts stay untranslated, but the Brazilian locale set
    // above still holds.
    auto* tradutor = new QTranslator(qApp);
    if (tradutor->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tradutor);
    TraduzDialogosDeArquivos();
}

// A "V" on a rounded tile.
void DesenhaMarca(QPainter& pintor, const QRectF& area, const QColor& fundo, const QColor& letra)
{
    // Maps fractions of the area to points: in a 60-pixel tile starting at 2, (0.50, 0.73) becomes
    // (32, 45.8).
    const auto ponto = [&](double x, double y) {
        return QPointF(area.left() + x * area.width(), area.top() + y * area.height());
    };
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(fundo);
    // Relative radii are percentages of half a side: 40 on a 60-pixel tile rounds by 12 pixels.
    pintor.drawRoundedRect(area, 40, 40, Qt::RelativeSize);
    pintor.setPen(QPen(letra, area.width() * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPolyline(QPolygonF{{ponto(0.27, 0.30), ponto(0.50, 0.73), ponto(0.73, 0.30)}});
}

} // namespace

void PreparaDatasDoBrasil()
{
    // LC_ALL would prevail over LC_TIME: what it says goes to each of the other categories instead.
    if (const QByteArray todas = qgetenv("LC_ALL"); !todas.isEmpty()) {
        // LC_TIME is left out, as it gets its own value below.
        for (const char* categoria : {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
                                      "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
            qputenv(categoria, todas);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "pt_BR.UTF-8");
}

void AplicaTema()
{
    // The mark sits on the application object, so a second call changes nothing.
    if (qApp->property(marcaDeTemaAplicado).toBool())
        return;
    qApp->setProperty(marcaDeTemaAplicado, true);

    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(Paleta());
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(13);
    QApplication::setFont(fonte);
    InstalaIcones();
    InstalaPortugues();
    QApplication::setWindowIcon(IconeDoPrograma());
}

QIcon Icone(const QString& nome)
{
    return nome.isEmpty() ? QIcon() : QIcon::fromTheme(nome);
}

QIcon IconeDeDestaque(const QString& nome, int lado)
{
    QPixmap figura = Icone(nome).pixmap(lado);
    // A name the theme lacks gives a null pixmap, which cannot be painted on.
    if (figura.isNull())
        return {};
    QPainter pintor(&figura);
    // SourceIn keeps the icon's transparency and replaces its colours, so the fill colours only
    // the shape.
    pintor.setCompositionMode(QPainter::CompositionMode_SourceIn);
    pintor.fillRect(figura.rect(), cor::Destaque);
    pintor.end();
    return figura;
}

QIcon IconeDoPrograma()
{
    QPixmap figura(64, 64);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    DesenhaMarca(pintor, QRectF(2, 2, 60, 60), cor::Marca, Qt::white);
    pintor.end();
    return figura;
}

QPixmap Estampa(QSize tamanho)
{
    const double escala = qApp->devicePixelRatio();
    // Allocated in device pixels but painted in logical ones: 300 by 200 at scale 2 holds 600 by
    // 400, and the coordinates below stay within 300 by 200.
    QPixmap figura(tamanho * escala);
    figura.setDevicePixelRatio(escala);
    figura.fill(cor::Marca);
    QPainter pintor(&figura);
    QLinearGradient degrade(0, 0, tamanho.width(), tamanho.height());
    degrade.setColorAt(0, cor::Marca);
    degrade.setColorAt(1, cor::Destaque);
    pintor.fillRect(QRect({}, tamanho), degrade);

    const QPointF centro = QRectF({}, tamanho).center();
    // Offsets from the centre are fixed, so the tile and texts keep their size whatever tamanho
    // is.
    DesenhaMarca(pintor, QRectF(centro + QPointF(-150, -40), QSizeF(80, 80)), Qt::white, cor::Marca);
    QFont fonte = QApplication::font();
    pintor.setPen(Qt::white);
    fonte.setPixelSize(15);
    pintor.setFont(fonte);
    pintor.drawText(centro + QPointF(-50, 32), "Gestão comercial e fiscal");
    fonte.setPixelSize(50);
    fonte.setBold(true);
    // The painter holds a copy of the font, so each change has to be set again.
    pintor.setFont(fonte);
    pintor.drawText(centro + QPointF(-51, 6), "Velvora");
    return figura;
}

} // namespace velvora::ui
