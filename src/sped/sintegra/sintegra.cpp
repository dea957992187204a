#include "sped/sintegra/sintegra.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "sped/sintegra/leiautes.h"

#include <cstring>
#include <map>
#include <numeric>
#include <span>

namespace velvora::sped::sintegra {
namespace {

template <class R>
std::vector<const R*> Ordenados(const ListaDeRegistros<R>& registros, auto chave)
{
    std::vector<const R*> ordem;
    ordem.reserve(registros.size());
    for (const R& registro : registros)
        ordem.push_back(&registro);
    std::ranges::stable_sort(ordem, {}, [&](const R* registro) { return std::invoke(chave, *registro); });
    return ordem;
}

/// In the order of a text field. The first four characters of each text, held beside it, settle most
/// comparisons without reaching the records, which the sort would otherwise visit in no order at all.
/// The first four characters of a text, as a number in their order.
quint64 Inicio(QStringView texto)
{
    quint64 inicio = 0;
    for (qsizetype i = 0; i < 4; ++i)
        inicio = inicio << 16 | (i < texto.size() ? texto[i].unicode() : 0);
    return inicio;
}

template <int N>
quint64 Inicio(const TextoCurto<N>& texto)
{
    if (!texto.EhCurto())
        return Inicio(QStringView(*texto.Longo()));
    const QLatin1StringView bytes = texto.Bytes();
    quint64 inicio = 0;
    for (qsizetype i = 0; i < 4; ++i)
        inicio = inicio << 16 | (i < bytes.size() ? uchar(bytes.data()[i]) : 0);
    return inicio;
}

template <class R, class Texto>
std::vector<const R*> OrdenadosPorTexto(const ListaDeRegistros<R>& registros, Texto R::*campo)
{
    struct Chave {
        quint64 inicio;
        const R* registro;
    };
    std::vector<Chave> chaves;
    chaves.reserve(registros.size());
    for (const R& registro : registros)
        chaves.push_back({Inicio(registro.*campo), &registro});
    std::ranges::stable_sort(chaves, [&](const Chave& a, const Chave& b) {
        return a.inicio != b.inicio ? a.inicio < b.inicio : a.registro->*campo < b.registro->*campo;
    });

    std::vector<const R*> ordem;
    ordem.reserve(chaves.size());
    for (const Chave& chave : chaves)
        ordem.push_back(chave.registro);
    return ordem;
}

/// The vehicles of each item, in the order given, found with one look-up per item. Vehicles are mostly listed in the
/// order of their items, so the vehicle after the last one visited is tried first: when its key is the item's, its
/// group is the one the look-up would find.
class VeiculosDosItens {
public:
    explicit VeiculosDosItens(const ListaDeRegistros<TRegistro56>& veiculos)
        : veiculos_(veiculos), proximo_(veiculos.size(), nenhum), primeiroDe_(veiculos.size())
    {
        faixas_.reserve(qsizetype(veiculos.size()));
        for (size_t i = 0; i < veiculos.size(); ++i) {
            Faixa& faixa = faixas_[ChaveDe(veiculos[i])];
            if (faixa.primeiro == nenhum)
                faixa.primeiro = i;
            else
                proximo_[faixa.ultimo] = i;
            faixa.ultimo = i;
            primeiroDe_[i] = faixa.primeiro;
        }
    }

    template <class Visitar>
    void DoItem(const TRegistro54& item, Visitar visitar)
    {
        if (faixas_.isEmpty()) // as in most files: no hashing then
            return;
        const Chave chave{&item.Numero, &item.Serie, &item.Modelo, &item.CFOP, item.NumeroItem};
        size_t primeiro = nenhum;
        if (seguinte_ < veiculos_.size() && ChaveDe(veiculos_[seguinte_]) == chave)
            primeiro = primeiroDe_[seguinte_];
        else if (const auto faixa = faixas_.constFind(chave); faixa != faixas_.cend())
            primeiro = faixa->primeiro;
        for (size_t i = primeiro; i != nenhum; i = proximo_[i]) {
            visitar(veiculos_[i]);
            seguinte_ = i + 1;
        }
    }

private:
    static constexpr size_t nenhum = SIZE_MAX;

    struct Chave {
        const TextoCurto<16>* numero;
        const TextoCurto<8>*serie, *modelo, *cfop;
        int item;

        friend bool operator==(const Chave& a, const Chave& b)
        {
            return a.item == b.item && *a.numero == *b.numero && *a.serie == *b.serie && *a.modelo == *b.modelo &&
                   *a.cfop == *b.cfop;
        }
        friend size_t qHash(const Chave& chave, size_t semente = 0)
        {
            return qHashMulti(semente, *chave.numero, *chave.serie, *chave.modelo, *chave.cfop, chave.item);
        }
    };
    struct Faixa {
        size_t primeiro = nenhum, ultimo = nenhum;
    };

    static Chave ChaveDe(const TRegistro56& veiculo)
    {
        return {&veiculo.Numero, &veiculo.Serie, &veiculo.Modelo, &veiculo.Cfop, veiculo.NumeroItem};
    }

    const ListaDeRegistros<TRegistro56>& veiculos_;
    std::vector<size_t> proximo_;
    std::vector<size_t> primeiroDe_; ///< the first vehicle of each one's group
    QHash<Chave, Faixa> faixas_;
    size_t seguinte_ = 0;
};

/// The first 60M of each day and printer: the 60A, 60D and 60I of that day and printer are written after it.
class DiasDasImpressoras {
public:
    explicit DiasDasImpressoras(const ListaDeRegistros<TRegistro60M>& dias)
    {
        primeiros_.reserve(qsizetype(dias.size()));
        for (size_t i = 0; i < dias.size(); ++i) {
            const Chave chave{dias[i].Emissao.toJulianDay(), TextoCurto<24>(dias[i].NumSerie)};
            if (!primeiros_.contains(chave))
                primeiros_.insert(chave, i);
        }
    }

    /// The position of the day's 60M; a record of a day with none is refused.
    template <class R>
    size_t Do(const R& registro, const char* tipo) const
    {
        const auto dia = primeiros_.constFind({registro.Emissao.toJulianDay(), TextoCurto<24>(registro.NumSerie)});
        if (dia == primeiros_.cend())
            throw Erro(QString("Registro %1 sem registro 60M correspondente!\r%2 - %3")
                           .arg(tipo, FormatarData(OuDiaZero(registro.Emissao)), QString(registro.NumSerie)));
        return *dia;
    }

private:
    struct Chave {
        qint64 dia;
        TextoCurto<24> serie; ///< as each kind of record holds it

        friend bool operator==(const Chave&, const Chave&) = default;
        friend size_t qHash(const Chave& chave, size_t semente = 0)
        {
            return qHashMulti(semente, chave.dia, chave.serie);
        }
    };

    QHash<Chave, size_t> primeiros_;
};

/// Records of one type grouped by their 60M, each group in the order given.
template <class R>
class PorDia {
public:
    PorDia(const ListaDeRegistros<R>& registros, const DiasDasImpressoras& dias, size_t quantosDias, const char* tipo)
        : inicios_(quantosDias + 1, 0), registros_(registros.size())
    {
        std::vector<size_t> diaDe;
        diaDe.reserve(registros.size());
        for (const R& registro : registros) {
            diaDe.push_back(dias.Do(registro, tipo));
            ++inicios_[diaDe.back() + 1];
        }
        std::partial_sum(inicios_.begin(), inicios_.end(), inicios_.begin());
        std::vector<size_t> livre(inicios_.begin(), inicios_.end() - 1);
        for (size_t i = 0; i < registros.size(); ++i)
            registros_[livre[diaDe[i]]++] = &registros[i];
    }

    std::span<const R* const> Do(size_t dia) const
    {
        return std::span(registros_).subspan(inicios_[dia], inicios_[dia + 1] - inicios_[dia]);
    }

private:
    std::vector<size_t> inicios_;
    std::vector<const R*> registros_;
};

/// Forms the lines of one file, hands them to the file as they come and counts them by type.
class Escritor {
public:
    Escritor(const TVEVaSintegra& dados, ArquivoEmPartes& saida) : dados_(dados), saida_(saida) {}

    void EscreverArquivo()
    {
        Escrever(dados_.Registro10);
        Escrever(dados_.Registro11);
        RecomecarTotais();
        Documentos();
        VendasAoConsumidor();
        DemaisRegistros();
        Registros88();
        Registro90();
        Esvaziar();
    }

private:
    void Documentos()
    {
        Escrever(dados_.Registros50);
        Escrever(Ordenados(dados_.Registros51, &TRegistro51::DataDocumento));
        Escrever(dados_.Registros53);

        VeiculosDosItens veiculos(dados_.Registros56);
        for (const TRegistro54& item : dados_.Registros54) {
            Escrever(item);
            veiculos.DoItem(item, [&](const TRegistro56& veiculo) { Escrever(veiculo); });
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
            const ListaDeRegistros<TRegistro60M>& dias = dados_.Registros60M;
            const DiasDasImpressoras primeiros(dias);
            const PorDia de60A(dados_.Registros60A, primeiros, dias.size(), "60A");
            const PorDia de60D(dados_.Registros60D, primeiros, dias.size(), "60D");
            const PorDia de60I(dados_.Registros60I, primeiros, dias.size(), "60I");
            std::vector<size_t> ordem(dias.size());
            std::iota(ordem.begin(), ordem.end(), 0);
            std::ranges::stable_sort(ordem, {}, [&](size_t posicao) { return porData(dias[posicao]); });
            for (const size_t posicao : ordem) {
                const TRegistro60M* dia = &dias[posicao];
                Escrever(*dia);
                Escrever(dia->Regs60A);
                Escrever(de60A.Do(posicao));
                Escrever(dia->Regs60D);
                Escrever(de60D.Do(posicao));
                Escrever(dia->Regs60I);
                Escrever(de60I.Do(posicao));
            }
        }
        Escrever(dados_.Registros60R);
        Escrever(dados_.Registros61);
        Escrever(dados_.Registros61R);
    }

    void DemaisRegistros()
    {
        Escrever(Ordenados(dados_.Registros70, &TRegistro70::DataDocumento));
        Escrever(Ordenados(dados_.Registros71, &TRegistro71::DataDocumento));
        Escrever(dados_.Registros74.Itens());
        Escrever(OrdenadosPorTexto(dados_.Registros75.Itens(), &TRegistro75::Codigo));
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
            trechos.last() += QLatin1String(reinterpret_cast<const char*>(tipo.data()), 2) + ZerosEsquerda(quantos, 8);
        }
        trechos << "99" + ZerosEsquerda(linhas_ + trechos.size() + 1, 8);

        for (const QString& trecho : trechos) {
            LinhaFixa linha = DoInformante(u"90");
            Formar<TextoLimpo>(linha, 14, dados_.Registro10.Inscricao);
            Acrescentar(linha.Texto(trecho, 95).Numero(trechos.size(), 1));
        }
    }

    LinhaFixa DoInformante(QStringView tipo) const
    {
        LinhaFixa linha;
        Formar<ZerosLimpo>(linha.ComoEsta(tipo), 14, dados_.Registro10.CNPJ);
        return linha;
    }

    /// The usual record goes straight into the piece of the file; the others are formed the long way, which also
    /// finds a line that a value has stretched.
    template <class R>
    requires(!std::ranges::range<R>) void Escrever(const R& registro)
    {
        constexpr int largura = leiaute<R>.largura;
        char* const destino = Espaco(largura + 2);
        if (FormarDireto<leiaute<R>>(destino, registro)) {
            std::memcpy(destino + largura, "\r\n", 2);
            usado_ += largura + 2;
            Contar(destino);
            return;
        }
        FormarRegistro<leiaute<R>>(linha_.Limpar(), registro);
        Acrescentar(linha_, largura == kLarguraDoRegistro);
    }

    /// Records, or pointers to them.
    template <std::ranges::range Lista>
    void Escrever(const Lista& registros)
    {
        for (const auto& registro : registros) {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(registro)>>)
                Escrever(*registro);
            else
                Escrever(registro);
        }
    }

    void Acrescentar(const LinhaFixa& linha, bool conferir = true)
    {
        const QByteArrayView bytes = linha.Vista();
        if (conferir && bytes.size() != kLarguraDoRegistro)
            ExigirLarguraDoRegistro(linha);
        // A line of the record's width, as nearly all are, is copied by a few fixed stores.
        char* const destino = Espaco(bytes.size() + 2);
        if (conferir)
            std::memcpy(destino, bytes.data(), kLarguraDoRegistro);
        else
            std::memcpy(destino, bytes.data(), size_t(bytes.size()));
        std::memcpy(destino + bytes.size(), "\r\n", 2);
        usado_ += bytes.size() + 2;
        Contar(bytes.data());
    }

    /// Lines of one type come together, and find their count where the last line left it.
    void Contar(const char* linha)
    {
        const std::array<uchar, 2> tipo{uchar(linha[0]), uchar(linha[1])};
        if (contagem_ == nullptr || tipo != tipoContado_) {
            contagem_ = &totais_[tipo];
            tipoContado_ = tipo;
        }
        ++*contagem_;
        ++linhas_;
    }

    void RecomecarTotais()
    {
        totais_.clear();
        contagem_ = nullptr;
    }

    /// Room at the end of the piece of the file in hand, which goes to the file when it is full.
    char* Espaco(qsizetype tamanho)
    {
        if (usado_ + tamanho > pedaco_.size())
            Esvaziar(tamanho);
        return pedaco_.data() + usado_;
    }
    void Esvaziar(qsizetype tamanho = 0)
    {
        saida_.Acrescentar(QByteArrayView(pedaco_.constData(), usado_));
        usado_ = 0;
        if (tamanho > pedaco_.size())
            pedaco_.resize(tamanho);
    }

    const TVEVaSintegra& dados_;
    ArquivoEmPartes& saida_;
    LinhaFixa linha_;
    QByteArray pedaco_{64 * 1024, Qt::Uninitialized};
    qsizetype usado_ = 0;
    /// By the first two bytes of the lines, in the order of their bytes.
    std::map<std::array<uchar, 2>, int> totais_;
    int* contagem_ = nullptr;
    std::array<uchar, 2> tipoContado_{};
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

    ArquivoEmPartes saida(FileName);
    try {
        Escritor(*this, saida).EscreverArquivo();
    } catch (const ErroDeArquivo&) {
        throw;
    } catch (const Erro&) {
        LimparRegistros();
        throw;
    }
    saida.Concluir();
    LimparRegistros();
}

} // namespace velvora::sped::sintegra
