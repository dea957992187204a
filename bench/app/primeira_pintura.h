// Ends the process as soon as a dialog has been painted, which is where the clock of app.start stops.
#pragma once

#include <QApplication>
#include <QDialog>

#include <cstdlib>

namespace velvora::bench {

class SaiNaPrimeiraPintura : public QObject {
public:
    explicit SaiNaPrimeiraPintura(QString titulo) : titulo_(std::move(titulo)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (const auto* dialogo = evento->type() == QEvent::Paint ? qobject_cast<QDialog*>(alvo) : nullptr) {
            const int codigo = dialogo->windowTitle() == titulo_ ? EXIT_SUCCESS : EXIT_FAILURE;
            QMetaObject::invokeMethod(
                this, [codigo] { std::_Exit(codigo); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString titulo_;
};

} // namespace velvora::bench
