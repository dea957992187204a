#include "ui/mascara.h"

#include "base/texto.h"

namespace velvora::ui {

QString Mascara::Aplica(const QString& digitado) const
{
    QString texto;
    qsizetype inicioDoGrupo = 0;
    const auto cabe = [&] { return texto.size() < padrao.size(); };
    const auto esperaDigito = [&] { return cabe() && padrao[texto.size()] == '9'; };
    const auto pontua = [&] {
        while (cabe() && !esperaDigito()) {
            texto += padrao[texto.size()];
            inicioDoGrupo = texto.size();
        }
    };

    for (const QChar letra : digitado) {
        if (EhDigito(letra)) {
            pontua();
            if (cabe())
                texto += letra;
        } else if (!letra.isLetter()) {
            const bool haOutroGrupo = padrao.sliced(texto.size()).contains(letra);
            while (completaComZeros && haOutroGrupo && texto.size() > inicioDoGrupo && esperaDigito())
                texto.insert(inicioDoGrupo, '0');
            pontua();
        }
    }
    return texto;
}

QString AjustaSeparadorDecimal(const QString& digitado)
{
    // Beside a comma, points are the thousands of a pasted amount.
    const QChar separador = digitado.contains(',') ? ',' : '.';
    QString texto;
    for (const QChar letra : digitado) {
        if (EhDigito(letra) || (letra == '-' && texto.isEmpty()))
            texto += letra;
        else if (letra == separador && !texto.contains(','))
            texto += ',';
    }
    return texto;
}

} // namespace velvora::ui
