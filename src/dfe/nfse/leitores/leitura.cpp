/*
 * Turns what the layouts' readers take from the XML into the forms the model keeps: days, city
 * codes, addresses, totals, rates and service codes. The functions keep no state between calls. An
 * address takes two steps in order: LerEndereco copies what is written, then FecharEndereco
 * completes the city code, the state and the city's name.
 */
#include "dfe/nfse/leitores/leitura.h"

#include "base/erro.h"
#include "base/texto.h"
#include "dfe/municipios/municipios.h"
#include "dfe/nfse/lista_de_servicos.h"

namespace velvora::nfse::leitura {

QDateTime Dia(const Conteudo& conteudo, dfe::TdfeTipoCampo tipo)
{
    // XML's date may carry its zone after the day, which the day does not change.
    const std::string_view bytes = conteudo.Bytes();
    // A plain date fills ten bytes, so a zone starts at index 10, as in "yyyy-MM-dd-03:00". The
    // size test comes first because a shorter text has no such byte.
    if (tipo == dfe::tcDat && bytes.size() > 10 && (bytes[10] == 'Z' || bytes[10] == '+' || bytes[10] == '-')) {
        const QDate data = Conteudo(bytes.substr(0, 10)).Data(tipo);
        return data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
    }
    const QDate data = conteudo.Data(tipo);
    return data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
}

QDateTime Hoje()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

bool Igual(const Conteudo& conteudo, std::string_view codigo)
{
    // The whole text is compared, so an absent element, read as empty, equals no code that has
    // characters.
    return conteudo.Texto().compare(QLatin1StringView(codigo.data(), qsizetype(codigo.size())), Qt::CaseInsensitive) ==
           0;
}

QString CpfOuCnpj(const Trecho& grupo)
{
    const QString cpf = Texto(grupo, "Cpf");
    return cpf.isEmpty() ? Texto(grupo, "Cnpj") : cpf;
}

QString CompletarMunicipio(const QString& codigo)
{
    if (codigo.size() >= 7)
        return codigo;
    bool numero = false;
    // "35308" splits into "35" and 308, giving "3500308". When the rest is no number, as in "35",
    // it counts as zero: "3500000".
    const int resto = codigo.mid(2, 5).toInt(&numero);
    return codigo.left(2) + ZerosEsquerda(numero ? resto : 0, 5);
}

QString NomeDoMunicipio(const QString& codigo)
{
    return municipios::CodIBGEToNomeMunicipio(codigo.toInt());
}

void LerEndereco(const Trecho& grupo, TEndereco& endereco, bool descricao, bool pais)
{
    endereco.Endereco = descricao ? Texto(grupo, "EnderecoDescricao") : QString();
    // Most layouts nest the address in a group of the street's own name: the group's fields are read inside it,
    // the street at its own place there.
    const Trecho aninhado = grupo.Filho("Endereco");
    // An Endereco holding plain text has no child element, so the fields are then read from the
    // outer group.
    const Trecho campos = aninhado.PrimeiroFilho() ? aninhado : grupo;
    if (endereco.Endereco.isEmpty())
        endereco.Endereco = Texto(campos, "Endereco");
    endereco.Numero = Texto(campos, "Numero");
    endereco.Complemento = Texto(campos, "Complemento");
    endereco.Bairro = Texto(campos, "Bairro");
    endereco.CodigoMunicipio = Texto(campos, "CodigoMunicipio");
    if (endereco.CodigoMunicipio.isEmpty())
        endereco.CodigoMunicipio = Texto(campos, "Cidade");
    endereco.UF = Texto(campos, "Uf");
    if (endereco.UF.isEmpty())
        endereco.UF = Texto(campos, "Estado");
    // Without `pais` the country already in the address stays, whereas the other fields are
    // overwritten even by an empty text.
    if (pais)
        endereco.CodigoPais = campos.Campo("CodigoPais").Inteiro();
    endereco.CEP = Texto(campos, "Cep");
}

void FecharEndereco(TEndereco& endereco, const QString& ufPadrao)
{
    endereco.CodigoMunicipio = CompletarMunicipio(endereco.CodigoMunicipio);
    if (endereco.UF.isEmpty())
        endereco.UF = ufPadrao;
    // Looked up after the code is completed, since a short code would not find its city.
    endereco.xMunicipio = NomeDoMunicipio(endereco.CodigoMunicipio);
}

void CompletarTotais(TValores& valores)
{
    // Zero stands for not given, so a value that the document filled is kept. Deductions lower the
    // base but not the net value: services of 1000 with deductions of 200 give 1000 net and a base
    // of 800.
    if (valores.ValorLiquidoNfse == Currency())
        valores.ValorLiquidoNfse = valores.ValorServicos - valores.DescontoIncondicionado -
                                   valores.DescontoCondicionado - valores.ValorPis - valores.ValorCofins -
                                   valores.ValorIr - valores.ValorInss - valores.ValorCsll - valores.OutrasRetencoes -
                                   valores.ValorIssRetido;
    if (valores.BaseCalculo == Currency())
        valores.BaseCalculo = valores.ValorServicos - valores.ValorDeducoes - valores.DescontoIncondicionado;
}

Currency AliquotaDoRps(TnfseProvedor provedor, Currency lida)
{
    // A fraction of 0.05 and a 500 in hundredths both come back as 5; a percentage passes
    // unchanged.
    switch (Perfil(provedor).Transacoes.Aliquota) {
    case AliquotaLida::Percentual: break;
    case AliquotaLida::Fracao: return lida * Currency(100);
    case AliquotaLida::Centesimos: return lida / Currency(100);
    }
    return lida;
}

QString ItemDaLista(const QString& lido, bool comPonto)
{
    QString codigo = CodigoDoItemDaLista(lido);
    if (codigo.isEmpty())
        codigo = "0001";
    // "1401" becomes "14.01", and the fallback above becomes "00.01".
    return comPonto ? codigo.left(2) + '.' + codigo.mid(2, 2) : codigo;
}

QString IdDoRps(const TIdentificacaoRps& rps)
{
    return SomenteNumeros(rps.Numero) + rps.Serie;
}

} // namespace velvora::nfse::leitura
