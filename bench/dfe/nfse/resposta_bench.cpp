// The memory that a provider's answer holding one note with a 20 MB description costs to read: the SOAP answer, which
// carries the provider's document as escaped text, through the gate of answers, and the note through its family's
// reader, against libxml2 alone building the envelope's tree, then the tree of the document that it carries, and
// taking the description out of it. The figure is the heap held at most, beyond what was in use before.
#include "base/texto.h"
#include "dfe/nfse/retornos.h"
#include "dfe/resposta_recebida.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace velvora::nfse {
namespace {

constexpr qsizetype kDescricao = 20 * 1024 * 1024;

const QByteArray& Resposta()
{
    static const QByteArray resposta = [] {
        QByteArray texto = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                           R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaNfse>)"
                           R"(<CompNfse><Nfse versao="2.01"><InfNfse Id="N1"><Numero>77</Numero>)"
                           "<CodigoVerificacao>AB12</CodigoVerificacao><DataEmissao>2026-03-09T14:30:05</DataEmissao>"
                           "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
                           "<Numero>123</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>"
                           "<Servico><Valores><ValorServicos>100.00</ValorServicos></Valores>"
                           "<ItemListaServico>14.01</ItemListaServico><Discriminacao>";
        texto.reserve(texto.size() + kDescricao + 512);
        for (qsizetype i = 0; i < kDescricao / 16; ++i)
            texto.append("Troca de placa;.");
        texto.append("</Discriminacao></Servico></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"
                     "</InfNfse></Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>");
        return texto;
    }();
    return resposta;
}

/// The answer as a provider's service sends it, the document escaped in its result.
const QByteArray& Envelope()
{
    static const QByteArray envelope = [] {
        QByteArray texto = R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
                           R"(<ConsultarLoteRpsResponse xmlns="http://nfse.example.invalid/ws"><return>)";
        texto.append(EscaparXml(QString::fromUtf8(Resposta())).toUtf8());
        return texto.append("</return></ConsultarLoteRpsResponse></soap:Body></soap:Envelope>");
    }();
    return envelope;
}

/// The first element of that name at or below `no`.
xmlNodePtr Elemento(xmlNodePtr no, const char* nome)
{
    for (; no; no = no->next) {
        if (no->type == XML_ELEMENT_NODE && xmlStrEqual(no->name, BAD_CAST nome))
            return no;
        if (const xmlNodePtr dentro = Elemento(no->children, nome))
            return dentro;
    }
    return nullptr;
}

void Conferir(benchmark::State& state, qsizetype tamanho)
{
    if (tamanho != kDescricao)
        state.SkipWithError("the description read is not the one sent");
}

void Nossa(benchmark::State& state)
{
    double pico = 0;
    qsizetype lida = 0;
    for (auto _ : state) {
        pico = std::max(pico, bench::PicoDoHeap([&] {
                            TRetornoNFSe retorno;
                            retorno.Provedor = proABRASFv2;
                            retorno.Leitor.DefinirArquivo(dfe::ResultadoDaResposta(Envelope(), {"return"}).resultado);
                            retorno.LerXml();
                            lida = retorno.ListaNFSe.CompNFSe.empty()
                                       ? 0
                                       : retorno.ListaNFSe.CompNFSe.front().NFSe.Servico.Discriminacao.size();
                        }));
    }
    Conferir(state, lida);
    state.counters["figure"] = pico;
}

void Piso(benchmark::State& state)
{
    constexpr int kOpcoes = XML_PARSE_NONET | XML_PARSE_HUGE;
    double pico = 0;
    qsizetype lida = 0;
    for (auto _ : state) {
        pico = std::max(pico, bench::PicoDoHeap([&] {
                            xmlDocPtr envelope = xmlReadMemory(Envelope().constData(), int(Envelope().size()), nullptr,
                                                               nullptr, kOpcoes);
                            xmlChar* documento = xmlNodeGetContent(Elemento(xmlDocGetRootElement(envelope), "return"));
                            xmlFreeDoc(envelope);
                            xmlDocPtr arvore = xmlReadMemory(reinterpret_cast<const char*>(documento),
                                                             xmlStrlen(documento), nullptr, nullptr, kOpcoes);
                            xmlFree(documento);
                            xmlChar* texto = xmlNodeGetContent(Elemento(xmlDocGetRootElement(arvore), "Discriminacao"));
                            lida = QString::fromUtf8(reinterpret_cast<const char*>(texto)).size();
                            xmlFree(texto);
                            xmlFreeDoc(arvore);
                        }));
    }
    Conferir(state, lida);
    state.counters["figure"] = pico;
}

const bench::Goal memoria{"nfse.answer.memory", 2, Nossa, Piso};

} // namespace
} // namespace velvora::nfse
