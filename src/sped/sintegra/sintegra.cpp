#include "sped/sintegra/sintegra.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "sped/sintegra/leiautes.h"

#include <map>

namespace velvora::sped::sintegra {
namespace {

template <class R>
std::vector<const R*> Ordenados(const std::vector<R>& registros, auto chave)
{
    std::vector<const R*> ordem;
    ordem.reserve(registros.size());
    for (const R& registro : registros)
        ordem.push_back(&registro);
    std::ranges::stable_sort(ordem, {}, [&](const R* registro) { return std::invoke(chave, *registro); });
    return ordem;
}

/// Forms the lines of one file and counts them by type.
class Escritor {
public:
    explicit Escritor(const TVEVaSintegra& dados) : dados_(dados) {}

    QByteArray Arquivo()
    {
        Escrever(dados_.Registro10);
        Escrever(dados_.Registro11);
        totais_.clear();
        Documentos();
        VendasAoConsumidor();
        DemaisRegistros();
        Registros88();
        Registro90();
        return bytes_;
    }

private:
    void Documentos()
    {
        Escrever(dados_.Registros50);
        Escrever(Ordenados(dados_.Registros51, &TRegistro51::DataDocumento));
        Escrever(dados_.Registros53);

        std::map<std::tuple<QString, QString, QString, QString, int>, std::vector<const TRegistro56*>> veiculos;
        for (const TRegistro56& veiculo : dados_.Registros56)
            veiculos[{veiculo.Numero, veiculo.Serie, veiculo.Modelo, veiculo.Cfop, veiculo.NumeroItem}].push_back(
                &veiculo);
        for (const TRegistro54& item : dados_.Registros54) {
            Escrever(item);
            const auto doItem = veiculos.find({item.Numero, item.Serie, item.Modelo, item.CFOP, item.NumeroItem});
            if (doItem != veiculos.end())
                Escrever(doItem->second);
        }
        Escrever(dados_.Registros55);
    }

    void VendasAoConsumidor()
    {
        const auto porData = [](const TRegistro60M& dia) { return std::pair(dia.Emissao, dia.CRZ); };
        if (dados_.VersaoValidador == vv523) {
            Escrever(Ordenados(dados_.Registros60M, porData));
            Escrever(dados_.Registros60A);
            Escrever(dados_.Registros60D);
            Escrever(dados_.Registros60I);
        } else {
            const std::vector<TRegistro60M> dias = DiasComSeusRegistros();
            for (const TRegistro60M* dia : Ordenados(dias, porData)) {
                Escrever(*dia);
                Escrever(dia->Regs60A);
                Escrever(dia->Regs60D);
                Escrever(dia->Regs60I);
            }
        }
        Escrever(dados_.Registros60R);
        Escrever(dados_.Registros61);
        Escrever(dados_.Registros61R);
    }

    std::vector<TRegistro60M> DiasComSeusRegistros() const
    {
        std::vector<TRegistro60M> dias = dados_.Registros60M;
        std::map<std::pair<QDate, QString>, TRegistro60M*> primeiros;
        for (TRegistro60M& dia : dias)
            primeiros.try_emplace({dia.Emissao, dia.NumSerie}, &dia);

        const auto distribuir = [&](const auto& registros, auto lista, const char* tipo) {
            for (const auto& registro : registros) {
                const auto dia = primeiros.find({registro.Emissao, registro.NumSerie});
                if (dia == primeiros.end())
                    throw Erro(QString("Registro %1 sem registro 60M correspondente!\r%2 - %3")
                                   .arg(tipo, FormatarData(OuDiaZero(registro.Emissao)), registro.NumSerie));
                (dia->second->*lista).push_back(registro);
            }
        };
        distribuir(dados_.Registros60A, &TRegistro60M::Regs60A, "60A");
        distribuir(dados_.Registros60D, &TRegistro60M::Regs60D, "60D");
        distribuir(dados_.Registros60I, &TRegistro60M::Regs60I, "60I");
        return dias;
    }

    void DemaisRegistros()
    {
        Escrever(Ordenados(dados_.Registros70, &TRegistro70::DataDocumento));
        Escrever(Ordenados(dados_.Registros71, &TRegistro71::DataDocumento));
        Escrever(dados_.Registros74.Itens());
        Escrever(Ordenados(dados_.Registros75.Itens(), &TRegistro75::Codigo));
        Escrever(dados_.Registros76);
        Escrever(dados_.Registros77);
        Escrever(dados_.Registros85);
        Escrever(Ordenados(dados_.Registros86, &TRegistro86::DataRegistro));
    }

    void Registros88()
    {
        if (dados_.Informa88EAN)
            Escrever(dados_.Registros88Ean.Itens());
        if (!dados_.Registro88EC.NomeContabilista.trimmed().isEmpty())
            Escrever(dados_.Registro88EC);
        if (!dados_.Registro88SF.NomeEmpresa.trimmed().isEmpty())
            Escrever(dados_.Registro88SF);
        if (dados_.Informa88SME)
            Acrescentar(DoInformante(u"88SME").Texto(u"Sem Movimento de Entradas", 34).Brancos(73));
        if (dados_.Informa88SMS)
            Acrescentar(DoInformante(u"88SMS").Texto(u"Sem Movimento de Saídas", 34).Brancos(73));
        if (dados_.Informa88C) {
            Escrever(dados_.Registros88C);
            Escrever(dados_.Registros88D);
            Escrever(dados_.Registros88E);
            Escrever(dados_.Registros88T);
        }
        if (dados_.InformaSapiMG) {
            Escrever(dados_.Registros88SP02);
            Escrever(dados_.Registros88SP03);
        }
        Escrever(dados_.Registros88STES);
        Escrever(dados_.Registros88STITNF);
    }

    /// The totals by type, nine to a line, and then the grand total on a line of its own.
    void Registro90()
    {
        constexpr int totaisPorLinha = 9;
        QStringList trechos;
        int posicao = 0;
        for (const auto& [tipo, quantos] : totais_) {
            if (posicao++ % totaisPorLinha == 0)
                trechos.emplace_back();
            trechos.last() += tipo + ZerosEsquerda(quantos, 8);
        }
        trechos << "99" + ZerosEsquerda(linhas_ + trechos.size() + 1, 8);

        for (const QString& trecho : trechos) {
            LinhaFixa linha = DoInformante(u"90");
            Formar(linha, TextoLimpo, 14, dados_.Registro10.Inscricao);
            Acrescentar(linha.Texto(trecho, 95).Numero(trechos.size(), 1));
        }
    }

    LinhaFixa DoInformante(QStringView tipo) const
    {
        LinhaFixa linha;
        Formar(linha.ComoEsta(tipo), ZerosLimpo, 14, dados_.Registro10.CNPJ);
        return linha;
    }

    template <class R>
    void Escrever(const R& registro)
    {
        Acrescentar(leiaute<R>.Linha(registro), leiaute<R>.largura == kLarguraDoRegistro);
    }

    template <class R>
    void Escrever(const std::vector<R>& registros)
    {
        for (const R& registro : registros) {
            if constexpr (std::is_pointer_v<R>)
                Escrever(*registro);
            else
                Escrever(registro);
        }
    }

    void Acrescentar(const LinhaFixa& linha, bool conferir = true)
    {
        const QByteArray& bytes = linha.Bytes();
        if (conferir)
            ExigirLarguraDoRegistro(linha);
        bytes_.append(bytes).append("\r\n");
        ++totais_[bytes.first(2)];
        ++linhas_;
    }

    const TVEVaSintegra& dados_;
    QByteArray bytes_;
    std::map<QByteArray, int> totais_;
    int linhas_ = 0;
};

} // namespace

QString TRegistro88Ean::CodigoDaVersao() const
{
    const qsizetype digitos = VersaoEan == eanIndefinido ? CodigoBarras.size() : qsizetype(VersaoEan);
    return QString::number(digitos == ean8 || digitos == ean12 || digitos == ean14 ? digitos : qsizetype(ean13));
}

void TVEVaSintegra::GeraArquivo()
{
    if (FileName.trimmed().isEmpty())
        throw Erro("Informe um nome de arquivo!");

    QByteArray conteudo;
    try {
        conteudo = Escritor(*this).Arquivo();
    } catch (const Erro&) {
        LimparRegistros();
        throw;
    }
    GravarArquivo(FileName, conteudo);
    LimparRegistros();
}

} // namespace velvora::sped::sintegra
