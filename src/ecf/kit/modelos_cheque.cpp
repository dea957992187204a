#include "ecf/kit/modelos_cheque.h"

#include "ecf/erros.h"

#include <QFile>

namespace velvora::ecf {
namespace {

constexpr int campos = 13;

QString TresDigitos(const QString& banco)
{
    return banco.trimmed().rightJustified(3, '0');
}

} // namespace

void TVEVaCHQModelos::Carregar(const QString& arquivo)
{
    modelos.clear();
    QFile dados(arquivo);
    if (!dados.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (int numero = 1; !dados.atEnd(); ++numero) {
        const QString linha = QString::fromUtf8(dados.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(';'))
            continue;
        const QStringList partes = linha.split('=');
        const QStringList valores = partes.value(1).split(',');
        std::vector<int> lidos;
        for (const QString& valor : valores) {
            bool ok = false;
            lidos.push_back(valor.trimmed().toInt(&ok));
            if (!ok)
                lidos.clear();
        }
        if (partes.size() != 2 || std::ssize(lidos) != campos || partes[0].trimmed().isEmpty())
            throw EVEVaECFErro(QString("Modelo de cheque inválido na linha %1 de %2").arg(numero).arg(arquivo));
        TVEVaCHQModelo modelo{.Banco = TresDigitos(partes[0])};
        int* destinos[campos] = {&modelo.ColunaValor,      &modelo.ColunaExtenso1, &modelo.ColunaExtenso2,
                                 &modelo.ColunaFavorecido, &modelo.ColunaLocal,    &modelo.ColunaDia,
                                 &modelo.ColunaMes,        &modelo.ColunaAno,      &modelo.LinhaValor,
                                 &modelo.LinhaExtenso1,    &modelo.LinhaExtenso2,  &modelo.LinhaFavorecido,
                                 &modelo.LinhaLocal};
        for (int campo = 0; campo < campos; ++campo)
            *destinos[campo] = lidos[campo];
        modelos.push_back(modelo);
    }
}

const TVEVaCHQModelo* TVEVaCHQModelos::AchaModeloBanco(const QString& banco) const
{
    const QString procurado = TresDigitos(banco);
    for (const TVEVaCHQModelo& modelo : modelos)
        if (modelo.Banco == procurado)
            return &modelo;
    return nullptr;
}

} // namespace velvora::ecf
