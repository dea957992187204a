/*
 * Builds zero-padded numeric fields for commands and collects what the printer sends in several
 * pieces: long text answers and the rate table. LerRespostaLonga joins the raw replies and leaves
 * the cutting into lines to LinhasDaRespostaLonga. RegistrosDasAliquotas returns records laid end
 * to end, which AdicionarAliquotas cuts by size, so both must be given the same layout, 7 or 16
 * characters.
 */
#include "ecf/drivers/sweda/familia.h"

#include "ecf/drivers/sweda/protocolo.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf::sweda {
namespace {

constexpr int timeOutDaRespostaLonga = 10;
constexpr int aliquotasDaTabela = 15;

// Both ends count from 1 and are included, so 49 to 76 gives 28 characters.
QByteArray Entre(const QByteArray& resposta, qsizetype inicio, qsizetype fim)
{
    return Resposta(resposta).Trecho(inicio, fim - inicio + 1).Bytes();
}

} // namespace

QByteArray Digitos(Decimal valor, int largura, int casas)
{
    const qint64 escalado = Escalar(valor, casas);
    const QByteArray digitos = QByteArray::number(escalado);
    // A minus sign has no place in the field, so negatives are refused too; 1234 in a width of 6
    // becomes 001234.
    if (escalado < 0 || digitos.size() > largura)
        throw EVEVaECFCMDInvalido("O valor " + QString::fromLatin1(digitos) + " não cabe no campo de " +
                                  QString::number(largura) + " dígitos do comando da impressora");
    return digitos.rightJustified(largura, '0');
}

QByteArrayList LerRespostaLonga(MotorDeComandos& driver, const QByteArray& comando)
{
    // Both members get their former values back on every way out, exceptions included.
    const QScopedValueRollback retentar(driver.Retentar, false);
    const QScopedValueRollback inicioMsg(driver.TempoInicioMsg, timeOutDaRespostaLonga);
    const auto abandonar = [&driver] { driver.EnviaComando("41"); };
    try {
        QByteArray texto = driver.EnviaComando(comando, timeOutDaRespostaLonga);
        // At most 5000 "++" are sent. An EVEVaECFErro on one of them keeps the text so far, while
        // a failure of the first command goes to the outer catch and on to the caller.
        for (int partes = 1; !texto.contains(".]}"); ++partes) {
            if (partes > partesDaRespostaLonga) {
                Tentar(abandonar);
                break;
            }
            try {
                texto += driver.EnviaComando("++", timeOutDaRespostaLonga);
            } catch (const EVEVaECFErro&) {
                Tentar(abandonar);
                break;
            }
        }
        return LinhasDaRespostaLonga(texto);
    } catch (...) {
        Tentar(abandonar);
        throw;
    }
}

QByteArray RegistrosDasAliquotas(MotorDeComandos& driver, bool curtos)
{
    QByteArray registros;
    if (const QByteArray r = driver.EnviaComando("293"); r.startsWith(".+T")) {
        // The three groups bring 4, 7 and 4 records: 28, 49 and 28 characters when short, 64, 112
        // and 64 when long.
        registros += curtos ? Entre(r, 49, 76) : Entre(r, 49, 112);
        if (const QByteArray r4 = driver.EnviaComando("294"); r4.startsWith(".+T")) {
            registros += curtos ? Entre(r4, 8, 56) : Entre(r4, 8, 119);
            if (const QByteArray r5 = driver.EnviaComando("295"); r5.startsWith(".+T"))
                registros += curtos ? Entre(r5, 8, 35) : Entre(r5, 8, 71);
        }
    }
    return registros;
}

void AdicionarAliquotas(TVEVaECFAliquotas& aliquotas, const QByteArray& registros, qsizetype tamanho, int posicaoDaTaxa)
{
    for (int i = 0; i < aliquotasDaTabela; ++i) {
        const Resposta registro(registros.mid(i * tamanho, tamanho));
        const char tipo = char(registro.Byte(1));
        const qint64 numero = registro.Trecho(2, 2).Inteiro();
        if (numero <= 0 || (tipo != 'T' && tipo != 'S'))
            continue;
        // The index keeps the type letter before the number, as in T01; a rate field of 1800
        // becomes 18.00.
        aliquotas.Add({.Indice = registro.Trecho(1, 3).Texto(),
                       .Aliquota = registro.Trecho(posicaoDaTaxa, 4).Inteiro() / 100.0,
                       .Tipo = tipo == 'S' ? Tributo::ISSQN : Tributo::ICMS});
    }
}

} // namespace velvora::ecf::sweda
