/*
 * Gives the requests and answers of the services their common machinery. A request calls Escrever,
 * which empties the generator's document, takes the owner's options and nests the caller's fields
 * inside the root; bad content is recorded as alerts and does not stop the writing. An answer goes
 * through Tentar and TentarLer, which index the text, check its namespaces and hold it to the
 * types of its root before the header and the caller's fields are read. An Erro thrown on that
 * path ends as false, with its message in MotivoDaRecusa.
 */
#include "dfe/mensagens/mensagem.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/resposta_recebida.h"
#include "dfe/validadores.h"

namespace velvora::dfe {

bool PedidoDFe::Escrever(QByteArrayView raiz, const Familia& familia, const std::function<void()>& campos)
{
    Gerador.ArquivoFormatoXML.clear();
    if (OpcoesDoDono)
        Gerador.Opcoes = OpcoesDoDono();
    EscreverRaiz(raiz, familia, campos);
    // ListaDeAlertas is not emptied by Escrever, so an alert from an earlier writing with the same
    // object also makes this false.
    return Gerador.ListaDeAlertas.isEmpty();
}

void PedidoDFe::EscreverRaiz(QByteArrayView raiz, const Familia& familia, const std::function<void()>& campos)
{
    EscreverGrupo(raiz, [&] {
        Gerador.wAtributo("xmlns", familia.NameSpace);
        Gerador.wAtributo("versao", Versao);
        campos();
    });
}

void PedidoDFe::EscreverGrupo(QByteArrayView tag, const std::function<void()>& campos)
{
    Gerador.wGrupo(tag);
    campos();
    // The generator takes a name that begins with a slash as the end of the group, so infInut is
    // closed by "/infInut".
    Gerador.wGrupo(tag.toByteArray().prepend('/'));
}

void PedidoDFe::EscreverAmbiente(QByteArrayView id, TdfeTipoAmbiente ambiente)
{
    Gerador.wCampo(tcStr, id, "tpAmb", 1, 1, Obrigatorio, ambiente, "Identificação do Ambiente");
}

void PedidoDFe::EscreverServico(QByteArrayView id, const char* xServ)
{
    // The length serves as both minimum and maximum: 6 for "STATUS".
    const int tamanho = static_cast<int>(qstrlen(xServ));
    Gerador.wCampo(tcStr, id, "xServ", tamanho, tamanho, Obrigatorio, xServ, "Descrição do serviço");
}

void PedidoDFe::EscreverCNPJ(QByteArrayView id, const QString& numero)
{
    // Punctuation is dropped first, and the digits are written even when the check below adds its
    // alert.
    const QString digitos = SomenteNumeros(numero);
    Gerador.wCampo(tcStr, id, "CNPJ", kDigitosDoCnpj, kDigitosDoCnpj, Obrigatorio, digitos, "CNPJ(MF)");
    if (!CNPJValido(digitos))
        Gerador.wAlerta({id, "CNPJ", "CNPJ(MF)"}, alerta::kInvalido);
}

void PedidoDFe::EscreverCNPJOuCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, const QString& numero)
{
    const qsizetype digitos = SomenteNumeros(numero).size();
    if (digitos == kDigitosDoCnpj)
        EscreverCNPJ(idCNPJ, numero);
    else if (digitos == kDigitosDoCpf)
        Gerador.wCampoCNPJCPF(idCNPJ, idCPF, numero);
}

void PedidoDFe::EscreverChave(QByteArrayView id, const Familia& familia, const QString& chave)
{
    const std::string tag = familia.Tag("ch");
    Gerador.wCampo(tcStr, id, tag, kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, chave, "Chave do DFe");
    if (!ValidarChave(chave))
        Gerador.wAlerta({id, tag, "Chave do DFe"}, QString("Chave de %1 inválida").arg(familia.Sigla));
}

void RetornoDFe::LerCabecalho(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo, Tipos);
    const Conteudo atributoDaVersao = grupo.Atributo("versao");
    // Tipos is null for a root without a published schema, and the version then goes unchecked.
    if (Tipos)
        Leiaute::ConferirAtributo(*Tipos, grupo, atributoDaVersao, "versao");
    versao = atributoDaVersao.Texto();
    tpAmb = campos.Codigo<TdfeTipoAmbiente>("tpAmb");
    verAplic = campos.Texto("verAplic");
    cStat = campos.Inteiro("cStat");
    xMotivo = campos.Texto("xMotivo");
    cUF = campos.Inteiro("cUF");
}

void RetornoDFe::LerCabecalhoDaResposta(const Trecho& grupo)
{
    LerCabecalho(grupo);
    // Its own child: a protocol's status inside it is not the answer's.
    if (!grupo.Estruturado() || grupo.Filho("cStat"))
        return;
    const std::string_view nome = grupo.Nome();
    const QString raiz = QString::fromUtf8(nome.data(), qsizetype(nome.size()));
    // Placed, as a schema places an element that it misses, at the one that stands where it belongs.
    const Trecho seguinte = grupo.Filho("xMotivo");
    const Posicao onde = (seguinte ? seguinte : grupo).Lugar();
    const QString lugar = QString("na linha %1, coluna %2").arg(onde.linha).arg(onde.coluna);
    throw EVEVaDFeErro(
        seguinte
            ? QString("O XML não é lido: <%1> não tem o campo obrigatório <cStat>, que viria antes "
                      "de <xMotivo>, %2.")
                  .arg(raiz, lugar)
            : QString("O XML não é lido: <%1>, que começa %2, não tem o campo obrigatório <cStat>.").arg(raiz, lugar));
}

bool RetornoDFe::Ler(const QByteArray& xml, const Familia& familia, std::string_view raiz,
                     const std::function<void(const Trecho&)>& campos)
{
    return Tentar(xml, familia, [&](const Trecho& documento) {
        const Trecho grupo = documento.Grupo(raiz);
        if (!grupo)
            return false;
        LerCabecalhoDaResposta(grupo);
        campos(grupo);
        return true;
    });
}

bool RetornoDFe::Tentar(const QByteArray& xml, const Familia& familia,
                        const std::function<bool(const Trecho&)>& leitura)
{
    // Only these two are reset here. The other fields keep the values of an earlier reading when
    // this one fails before reaching them.
    MotivoDaRecusa.clear();
    Tipos = nullptr;
    return TentarLer(
        xml, familia,
        [&](const Trecho& documento) {
            // Every group that the answer's own types give, before any of it is read, so that nothing is kept of
            // one that holds a value out of its type, wherever it stands.
            if (const Trecho raiz = RaizDaResposta(familia, documento)) {
                // Not null here: RaizDaResposta returns an element only when the same family's
                // tables hold its name, so the dereference below needs no check.
                Tipos = TiposDaRaiz(familia, raiz.Nome());
                CamposDoGrupo::ConferirDesde(raiz, *Tipos);
            }
            return leitura(documento);
        },
        &MotivoDaRecusa);
}

bool TentarLer(const QByteArray& xml, const Familia& familia, const std::function<bool(const Trecho&)>& leitura,
               QString* recusa)
{
    try {
        const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
        // leitura runs only after every top element has passed, so no field is taken from a text
        // with a foreign namespace.
        for (const Trecho& raiz : documento->Tudo().Elementos())
            ConferirNameSpaces(raiz, familia, "da resposta");
        return leitura(documento->Tudo());
    } catch (const Erro& erro) {
        // recusa stays untouched when leitura itself returns false, which tells a text that is no
        // such answer apart from one that was refused.
        if (recusa)
            *recusa = erro.Mensagem();
        return false;
    }
}

QString NomeComCarimbo(const QDateTime& momento, const QString& sufixo)
{
    // In this format mm is the month and nn the minutes: 15 March 2024 at 10:30:00 gives
    // 20240315103000.
    return FormatarDataHora(momento, u"yyyymmddhhnnss") + sufixo;
}

QByteArray ElementoComVersao(const QByteArray& tag, const QString& versao, const QByteArray& conteudo,
                             const QByteArray& nameSpace)
{
    // Only versao is escaped. The tag, the namespace and the content go in as they are, so the
    // content must already be well-formed markup.
    const QByteArray xmlns = nameSpace.isEmpty() ? QByteArray() : " xmlns=\"" + nameSpace + '"';
    return '<' + tag + " versao=\"" + EscaparXml(versao).toUtf8() + '"' + xmlns + '>' + conteudo + "</" + tag + '>';
}

QByteArray InteriorDe(const Trecho& elemento)
{
    const std::string_view bytes = elemento.Interior().Bytes();
    // Copies the bytes, so the result does not depend on the document that the view points into.
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace velvora::dfe
