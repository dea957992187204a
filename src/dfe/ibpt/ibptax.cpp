// Loading and searching the table.
#include "dfe/ibpt/ibptax.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/primeiro.h"
#include "base/texto.h"
#include "dfe/net/http.h"

#include <QFile>

namespace velvora {

namespace {

// The file's columns, in order.
enum Coluna {
    colCodigo,
    colExcecao,
    colTabela,
    colDescricao,
    colNacional,
    colImportado,
    colEstadual,
    colMunicipal,
    colVigenciaInicio,
    colVigenciaFim,
    colChave,
    colVersao,
    colFonte,
    totalDeColunas,
};

// Quotes count only at the start of a field; inside them, two stand for one.
QStringList SepararCampos(const QString& linha)
{
    enum class Lugar { Inicio, Solto, EntreAspas, AposAspas };
    QStringList campos{QString()};
    Lugar lugar = Lugar::Inicio;
    for (const QChar c : linha) {
        if (lugar == Lugar::EntreAspas) {
            if (c == '"')
                lugar = Lugar::AposAspas;
            else
                campos.last() += c;
        } else if (c == ';') {
            campos << QString();
            lugar = Lugar::Inicio;
        } else if (c == '"' && lugar != Lugar::Solto) {
            if (lugar == Lugar::AposAspas)
                campos.last() += c;
            lugar = Lugar::EntreAspas;
        } else if (lugar != Lugar::Inicio || c > QChar(' ')) {
            campos.last() += c;
            lugar = Lugar::Solto;
        }
    }
    return campos;
}

bool Iguais(const QString& um, const QString& outro)
{
    return um.trimmed().compare(outro.trimmed(), Qt::CaseInsensitive) == 0;
}

bool TemCodigo(const TVEVaIBPTaxRegistro& item, const QString& codigo, bool buscaParcial)
{
    return buscaParcial ? item.NCM.contains(codigo.trimmed()) : Iguais(item.NCM, codigo);
}

} // namespace

bool TVEVaIBPTax::AbrirTabela(const QString& arquivo)
{
    if (!arquivo.trimmed().isEmpty()) {
        if (!QFile::exists(arquivo))
            throw EVEVaIBPTax(QString(R"(Arquivo informado "%1" não encontrando!)").arg(arquivo));
        return AbrirTabela(LerLinhas(arquivo));
    }
    if (arquivo_.isEmpty()) {
        if (URLDownload.trimmed().isEmpty())
            throw EVEVaIBPTax("URL para download da tabela IBPT não foi informada!");
        DownloadTabela();
    }
    return !itens_.empty();
}

bool TVEVaIBPTax::AbrirTabela(QIODevice& conteudo)
{
    return AbrirTabela(SepararLinhas(DecodificarDetectando(conteudo.readAll())));
}

bool TVEVaIBPTax::AbrirTabela(const QStringList& linhas)
{
    arquivo_ = linhas;
    ProcessarTabela();
    return !itens_.empty();
}

bool TVEVaIBPTax::DownloadTabela()
{
    if (URLDownload.trimmed().isEmpty())
        throw EVEVaIBPTax(R"(URL do arquivo .csv não foi informado em "URLDownload!")");
    AbrirTabela(SepararLinhas(net::ExigirSucesso(net::HttpGet(URLDownload, Conexao), URLDownload).Texto()));
    return true;
}

void TVEVaIBPTax::ProcessarTabela()
{
    if (arquivo_.isEmpty())
        throw EVEVaIBPTax("Arquivo de itens não foi baixado!");
    itens_.clear();

    // Line 0 holds the columns' titles.
    const QStringList primeira = SepararCampos(arquivo_.value(1));
    LerCabecalho(primeira.size() == totalDeColunas ? primeira : QStringList());
    for (int indice = 1; indice < arquivo_.size(); ++indice)
        LerLinha(indice);
}

void TVEVaIBPTax::LerCabecalho(const QStringList& campos)
{
    VigenciaInicio = LerData(campos.value(colVigenciaInicio));
    VigenciaFim = LerData(campos.value(colVigenciaFim));
    ChaveArquivo = campos.value(colChave);
    VersaoArquivo = campos.value(colVersao);
    Fonte = campos.value(colFonte);
}

void TVEVaIBPTax::LerLinha(int indice)
{
    const QStringList campos = SepararCampos(arquivo_[indice]);
    const auto recusar = [&](const QString& mensagem) {
        if (OnErroImportacao)
            OnErroImportacao(arquivo_[indice], mensagem);
    };
    const auto naColuna = [&](Coluna coluna, const QString& mensagem) {
        recusar(QString("Linha %1, coluna %2: ").arg(indice + 1).arg(int(coluna) + 1) + mensagem);
    };
    // A rate that is no number counts as 0, but is reported: an importer may not take a 0 that was never written.
    const auto aliquota = [&](Coluna coluna) {
        const std::optional<double> valor = LerDouble(campos[coluna]);
        if (!valor && !campos[coluna].trimmed().isEmpty())
            naColuna(coluna, QString(R"(a alíquota "%1" não é um número.)").arg(campos[coluna].trimmed()));
        return valor.value_or(0);
    };

    if (campos.value(colTabela).trimmed().isEmpty())
        return recusar(QString("Linha %1: Registro inválido, registro em branco!").arg(indice));
    if (campos.size() != totalDeColunas)
        return recusar(QString(R"(Linha %1: Registro inválido, quantidade de colunas "%2" diferente do esperado "%3"!)")
                           .arg(indice)
                           .arg(campos.size())
                           .arg(totalDeColunas));
    qint64 tipo = 0;
    try {
        tipo = ParaInteiro(campos[colTabela]);
    } catch (const ErroDeConversao& erro) {
        return recusar(QString("Linha %1: ").arg(indice + 1) + erro.Mensagem());
    }
    if (tipo < tabNCM || tipo > tabLST)
        return naColuna(colTabela,
                        QString(R"(o tipo de tabela "%1" não existe; os tipos são 0 (NCM), 1 (NBS) e 2 (LC 116).)")
                            .arg(campos[colTabela].trimmed()));
    itens_.push_back({campos[colCodigo], campos[colExcecao], TVEVaIBPTaxTabela(tipo), campos[colDescricao],
                      aliquota(colNacional), aliquota(colImportado), aliquota(colEstadual), aliquota(colMunicipal),
                      indice + 1});
}

const std::vector<TVEVaIBPTaxRegistro>& TVEVaIBPTax::ItensAbertos() const
{
    if (itens_.empty())
        throw EVEVaIBPTax("Tabela de itens ainda não foi aberta!");
    return itens_;
}

const TVEVaIBPTaxRegistro* TVEVaIBPTax::Procurar(const QString& codigo, const QString& excecao,
                                                 TVEVaIBPTaxTabela tabela, bool buscaParcial) const
{
    return Primeiro(ItensAbertos(), [&](const TVEVaIBPTaxRegistro& item) {
        return item.Tabela == tabela && TemCodigo(item, codigo, buscaParcial) && Iguais(item.Excecao, excecao);
    });
}

const TVEVaIBPTaxRegistro* TVEVaIBPTax::Procurar(const QString& codigo, bool buscaParcial) const
{
    return Primeiro(ItensAbertos(),
                    [&](const TVEVaIBPTaxRegistro& item) { return TemCodigo(item, codigo, buscaParcial); });
}

} // namespace velvora
