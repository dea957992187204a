#include "dfe/chave.h"

#include "base/datas.h"
#include "base/documentos/digito.h"
#include "base/texto.h"
#include "dfe/validadores.h"

namespace velvora::dfe {
namespace {

qint64 CodigoNumerico(const DadosDaChave& dados, int digitos, Sorteio& sorteio)
{
    switch (dados.Codigo) {
    case kCodigoSorteado: return sorteio.Entre(1, QString(digitos, '9').toLongLong() - 1);
    case kCodigoDoNumero: return GerarCodigoNumerico(dados.Numero);
    case kCodigoZero: return 0;
    default: return dados.Codigo;
    }
}

QString Montar(const DadosDaChave& dados, const QString& tpEmis, int digitosDoCodigo, Sorteio& sorteio)
{
    if (dados.Numero < 0)
        return {};
    const QString corpo = IntToStrZero(dados.cUF, 2) + FormatarData(OuDiaZero(dados.Emissao), u"yymm") +
                          AjustarZeros(SomenteNumeros(dados.CNPJCPF), kDigitosDoCnpj) + IntToStrZero(dados.Modelo, 2) +
                          IntToStrZero(dados.Serie, 3) + IntToStrZero(dados.Numero, 9) + tpEmis +
                          IntToStrZero(CodigoNumerico(dados, digitosDoCodigo, sorteio), digitosDoCodigo);
    const std::optional<int> digito = GerarDigito(corpo);
    return digito ? corpo + QString::number(*digito) : QString();
}

} // namespace

QString GerarChave(const DadosDaChave& dados, Sorteio& sorteio)
{
    return Montar(dados, IntToStrZero(dados.tpEmis, 1), 8, sorteio);
}

QString GerarChaveSemFormaDeEmissao(const DadosDaChave& dados, Sorteio& sorteio)
{
    return Montar(dados, {}, 9, sorteio);
}

std::optional<int> GerarDigito(const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    if (digitos.size() != kTamanhoDaChave - 1)
        return std::nullopt;
    return Modulo11(digitos).toInt();
}

int GerarCodigoNumerico(int numero)
{
    QString digitos = QString::number(numero).repeated(10);
    for (int volta = 0; volta < 9; ++volta) {
        int soma = 0;
        for (int i = 0; i < 9; ++i)
            soma += digitos[i].digitValue() * (i + 2);
        digitos.prepend(QString::number(soma % 11));
    }
    return digitos.left(8).toInt();
}

bool ValidarChave(const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    return digitos.size() == kTamanhoDaChave && GerarDigito(digitos.chopped(1)) == digitos.back().digitValue() &&
           ValidarCodigoUF(ExtrairUFChaveAcesso(digitos)) && ValidarAAMM(digitos.mid(2, 4)) &&
           CNPJValido(digitos.mid(6, kDigitosDoCnpj));
}

int ExtrairCodigoChaveAcesso(const QString& chave, double versao)
{
    const QString digitos = SomenteNumeros(chave);
    return (versao >= 2 ? digitos.mid(35, 8) : digitos.mid(34, 9)).toInt();
}

int ExtrairDigitoChaveAcesso(const QString& chave)
{
    return chave.right(1).toInt();
}

int ExtrairUFChaveAcesso(const QString& chave)
{
    return SomenteNumeros(chave).left(2).toInt();
}

QString ExtrairModeloChaveAcesso(const QString& chave)
{
    return ValidarChave(chave) ? SomenteNumeros(chave).mid(20, 2) : QString();
}

QString FormatarChaveAcesso(const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    QStringList grupos;
    for (qsizetype i = 0; i < digitos.size(); i += 4)
        grupos << digitos.mid(i, 4);
    return grupos.join(' ');
}

QString FormatarNumeroDocumentoFiscal(const QString& numero)
{
    return AjustarZeros(numero, 9).insert(6, '.').insert(3, '.');
}

QString FormatarNumeroDocumentoFiscalNFSe(const QString& numero)
{
    return AjustarZeros(numero, 15).insert(4, '.');
}

QString IntToStrZero(qint64 valor, int largura)
{
    return ZerosEsquerda(valor, largura).right(largura);
}

QString ComDigitoDeContingencia(const QString& chave)
{
    constexpr int kDigitos = 35;
    const bool completa = chave.size() == kDigitos && SoDigitos(chave);
    return chave + (completa ? Modulo11(chave) : QString("0"));
}

} // namespace velvora::dfe
