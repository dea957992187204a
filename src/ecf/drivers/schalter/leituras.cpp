// The printer's state and identity, read from its data blocks.
#include "ecf/drivers/schalter/schalter.h"

#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QLocale>

namespace velvora::ecf {
namespace {

using enum Formato;
using namespace schalter;

const QByteArray pedidoDoDocumento("\xE0\x20\x20", 3), pedidoDaIdentidade("\xE4\x20\x20", 3);
constexpr char pedidoDoUsuario = char(0xE5);
/// Not a command: the key under which the user block is asked for.
const QByteArray consultaDoUsuario("\xE5", 1);

struct Bloco {
    QByteArrayView comando;
    qsizetype bytes;
};

const Bloco blocos[] = {
    {pedidoDeStatus, bytesDoStatus},
    {pedidoDoDocumento, 73},
    {pedidoDaIdentidade, 53},
};
constexpr qsizetype bytesDoUsuario = 268;
constexpr int timeOutDoUsuario = 60;

constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumSerie, {"\xE4\x20\x20", 0, Aparado, 2, 36, 10}},
    {Dado::NumECF, {"\xE0\x20\x20", 0, Bruto, 2, 4, 4}},
    {Dado::NumLoja, {"\xE5", 0, Bruto, 2, 151, 4}},
    {Dado::CNPJ, {"\xE5", 0, Texto, 2, 161, 18}},
    {Dado::IE, {"\xE5", 0, Texto, 2, 180, 15}},
};

/// The firmware that answers nothing else.
constexpr const char* versaoPresumida = "2.04";

} // namespace

Descritores TVEVaECFSchalter::Tabelas()
{
    return {dados, {}, {}};
}

QByteArray TVEVaECFSchalter::Bloco(const QByteArray& comando)
{
    for (const auto& bloco : blocos)
        if (bloco.comando == comando)
            return Enviar(comando, bloco.bytes);
    ErroNaoImplementado("Bloco(" + QString::fromLatin1(comando.toHex()) + ")");
}

QByteArray TVEVaECFSchalter::DadosUsuario()
{
    if (dadosUsuario_.isEmpty()) {
        const int usuario = Resposta(Bloco(pedidoDeStatus)).Byte(4);
        dadosUsuario_ = Enviar(pedidoDoUsuario + QByteArray::number(usuario).rightJustified(2, '0'), bytesDoUsuario,
                               timeOutDoUsuario);
    }
    return dadosUsuario_;
}

QByteArrayList TVEVaECFSchalter::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta == consultaDoUsuario)
        return {DadosUsuario()};
    return {Bloco(consulta)};
}

QString TVEVaECFSchalter::NumVersao()
{
    return Lembrado(Dado::NumVersao, [this] {
        QString versao = versaoPresumida;
        Tentar([&] {
            const QByteArray bloco = Bloco(pedidoDaIdentidade);
            versao = bloco.startsWith(QByteArray(1, ESC) + 'f' + pedidoDaIdentidade[0])
                         ? Resposta(bloco).Trecho(31, 4).Texto()
                         : QString();
        });
        const QChar separador = QLocale().decimalPoint().front();
        return versao.replace(',', separador).replace('.', separador);
    });
}

QString TVEVaECFSchalter::LerDado(Dado dado)
{
    if (dado == Dado::NumVersao)
        return NumVersao();
    return TVEVaECFClass::LerDado(dado);
}

TVEVaECFEstado TVEVaECFSchalter::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    if (emPagamento_)
        return estado_ = estPagamento;
    switch (Resposta(Bloco(pedidoDeStatus)).Byte(6)) {
    case 'A':
    case 'Z': estado_ = estVenda; break;
    case 'c': estado_ = estDesconhecido; break;
    case 'q': estado_ = estRequerZ; break;
    case 's': estado_ = estBloqueada; break;
    case 'z': estado_ = estRelatorio; break;
    case '{':
    case '|': estado_ = estPagamento; break;
    default: estado_ = estLivre; break;
    }
    if (estado_ == estVenda && Resposta(Bloco(pedidoDoDocumento)).Byte(8) == '0')
        estado_ = estNaoFiscal;
    return estado_;
}

} // namespace velvora::ecf
